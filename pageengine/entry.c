/* The engine's only export. Kept in C so that the name "main" is exported
   without C++ decoration; the work happens in C++ behind it. */

int RunPageEngine(int argc, char** argv);

#if defined(_WIN32)
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
    int main(int argc, char** argv)
{
    return RunPageEngine(argc, argv);
}

/* The stand-in engine's export, shaped like the real one's. */

int RunFakeEngine(int argc, char** argv);

__attribute__((visibility("default"))) int main(int argc, char** argv)
{
    return RunFakeEngine(argc, argv);
}

/* A library under the engine's name that lacks the entry "main". */

__attribute__((visibility("default"))) int not_the_entry(void)
{
    return 0;
}

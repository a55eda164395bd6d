/*
 * Hands the command line to the application; its result becomes the exit code.
 */
#include "app/application.h"

int main(int argc, char** argv)
{
    return CVelumarcProjApp().run(argc, argv);
}

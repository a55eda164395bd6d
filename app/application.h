#pragma once

// The application: refuses a second copy, sets up the look and the message
// boxes, shows the start page and runs until the program is closed.
class CVelumarcProjApp
{
public:
    int run(int argc, char** argv);
};

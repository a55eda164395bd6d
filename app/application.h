#pragma once

#include <QStringList>

// The application: refuses a second copy, sets up the look and the message
// boxes, shows the start page and runs until the program is closed.
class CVelumarcProjApp
{
public:
    int run(int argc, char** argv);
};

// The files the program was started on (the command line after the program's
// name, as the desktop's "Open With" passes them), made absolute.
QStringList FilesToOpen(const QStringList& arguments);

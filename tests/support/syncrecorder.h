#pragma once

#include <QStringList>

// The folders whose file systems the program synced (syncfs), in order, in a
// test program that asks for them: linking this in puts a recorder in front
// of the C library's syncfs for the whole program, which passes every call on.
QStringList& SyncedFileSystems();

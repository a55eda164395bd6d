#pragma once

class QComboBox;
class QString;

// Names a combo box for a screen reader by what it is for. Qt on Linux
// gives a combo box its current text as its name, so that a page box reads
// as "4"; a box named here is heard by name, its text as its value.
void NameComboBox(QComboBox* box, const QString& name);

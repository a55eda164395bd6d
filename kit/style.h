#pragma once

class QApplication;

// The program's light-blue look.
void ApplyVisualStyle(QApplication& app);

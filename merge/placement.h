#pragma once

class QWidget;

// Puts widget into the layout that holds anchor, just before it; the
// navigation row gets a page's own buttons this way. False when anchor is
// in no layout of its window.
bool PlaceBefore(QWidget* anchor, QWidget* widget);

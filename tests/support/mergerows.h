#pragma once

#include <QWidget>

#include <functional>

// Working the merge list page's rows as a user does.

// Clicks the row's size cell, which selects the row.
void ClickMergeRow(QWidget* page, int row);

// Ticks or unticks page (from 1) in the page list of the page settings
// dialog, as its check box does: through the list's model.
void SetPageTicked(QWidget* dialog, int page, bool ticked);

// Opens the page settings of a row, lets choose() work the dialog, and
// presses its OK.
void SetMergePages(QWidget* page, int row, std::function<void(QWidget*)> choose);

// The column "password" (QString): every text the list's password column
// shows, and ordinary passwords, each to be a real user password.
void AddPasswordColumnTextRows();

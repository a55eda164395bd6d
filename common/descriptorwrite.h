#pragma once

#include <QByteArray>

// Writes all of bytes to the open descriptor fd, going on after short writes
// and interrupted calls. False when the descriptor takes no more (a closed
// pipe, a full disk); how much was written then is unknown.
bool WriteAll(int fd, const QByteArray& bytes);

#pragma once

class QPDF;

namespace pageengine
{

// Rebuilds, in place, the structure a simpler PDF reader needs to find the
// pages and the document information of a file that libqpdf could read only
// by working around its faults, which the writer would otherwise carry into
// the copy unchanged:
// - one page tree node holds every page in order, with the right /Count and
//   /Type, and every page names it as /Parent (what pages inherited from the
//   old nodes is pushed down to them first);
// - the trailer keeps /Root, /Encrypt, /Size, /Info only when it is a
//   dictionary (made indirect) and /ID only when it is an array whose first
//   word is a string of at most 64 bytes (the copy is given a fresh ID when
//   written without one).
// Throws QPDFExc when the page tree cannot be walked (it holds a loop).
void RepairDocumentStructure(QPDF& pdf);

} // namespace pageengine

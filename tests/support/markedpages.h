#pragma once

#include <QString>

#include <vector>

// PDFs whose pages a test can recognise in a picture of them.

enum class PageCorner { TopLeft, TopRight, BottomRight, BottomLeft }; // clockwise

// The corner that page number (from 1) of a marked file carries its mark in,
// on the page as stored: page 1 top left, page 2 top right, and so on round.
PageCorner MarkedCorner(int pageNumber);
// Where that corner shows once the page is turned clockwise by rotation degrees.
PageCorner ShownCorner(PageCorner stored, int rotation);

// Writes pages Letter pages (612 x 792 points), each with a black square a
// third of the page wide in its MarkedCorner, the rest white, and page n
// turned by rotations[(n - 1) % rotations.size()] degrees (/Rotate).
// Throws std::exception on failure.
void WriteMarkedPagesPdf(const QString& path, int pages, const std::vector<int>& rotations = {0});

// Writes pages Letter pages that look like a report: a heading, paragraphs
// of text, and a coloured chart on every third page. For benchmarks and
// pictures. Throws std::exception on failure.
void WriteSampleDocumentPdf(const QString& path, int pages);

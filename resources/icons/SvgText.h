#pragma once

#include <QPainterPath>
#include <QString>

// Small helpers for writing SVG text: numbers, path data, outlined labels, documents.

// A length with at most two decimals and no trailing zeros.
QString num(qreal value);
// SVG path data of a painter path.
QString pathData(const QPainterPath& path);
// Outline of a text with cap height `size`, centred on (cx, cy): horizontally by its
// own width, vertically by the capitals, so every label sits on the same line.
QString textPath(const QString& text, qreal cx, qreal cy, qreal size, const char* fill, qreal stretch = 1.0);
// A whole SVG document of that size around `body`.
QString svg(int width, int height, const QString& body);

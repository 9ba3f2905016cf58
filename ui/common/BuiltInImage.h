// A picture compiled into the program, read by Qt's own reader for its
// format. Left to find the format itself, Qt loads every image plugin it has
// (and libjpeg with one) to ask each whether it reads the file.
#pragma once

#include <QImage>
#include <QString>

QImage ReadBuiltIn(const QString& path, const char* format);

/*
 * Reads an image with the named format's reader only, format detection off.
 */
#include "ui/common/BuiltInImage.h"

#include <QImageReader>

QImage ReadBuiltIn(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

#include "ui/Pictures.h"

#include "ui/common/BuiltInImage.h"

#include <QPixmap>

#include <array>
#include <memory>

// The pictures are a resource of this library; naming it keeps the linker
// from dropping it.
static void InitPictureResource() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

QImage Load(const QString& path) {
    QImage image = ReadBuiltIn(path, "bmp");
    // Kept in the format the screen is painted in, so drawing is a plain copy.
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

const TQtPicture* JewelPictures[JewelKinds + 1];
const TQtPicture* VanishFrames[VanishFrameCount];

TQtPicture::TQtPicture(const QString& name)
    : FName(name), FSingle(Load(QStringLiteral(":/pictures/%1.bmp").arg(name))) {}

const QImage& TQtPicture::For(qreal devicePixelRatio) const {
    if (devicePixelRatio <= 1.25) {
        return FSingle;
    }
    // Most screens never need the large drawings: they are read on first use.
    if (FDouble.isNull()) {
        FDouble = Load(QStringLiteral(":/pictures/%1@2x.bmp").arg(FName));
    }
    return FDouble;
}

QIcon GameIcon() {
    InitPictureResource();
    QIcon icon;
    for (int size : {16, 24, 32, 64}) {
        icon.addPixmap(QPixmap::fromImage(
            ReadBuiltIn(QStringLiteral(":/pictures/icon%1.png").arg(size), "png")));
    }
    return icon;
}

void LoadPictureTables() {
    InitPictureResource();
    // The picture holders live as long as the program, like the window's.
    static const std::array<std::unique_ptr<TQtPicture>, JewelKinds + 1> jewels = [] {
        std::array<std::unique_ptr<TQtPicture>, JewelKinds + 1> result;
        result[0] = std::make_unique<TQtPicture>(QStringLiteral("blank"));
        for (int k = 1; k <= JewelKinds; ++k) {
            result[k] = std::make_unique<TQtPicture>(QStringLiteral("jewel%1").arg(k));
        }
        return result;
    }();
    static const std::array<std::unique_ptr<TQtPicture>, VanishFrameCount> frames = [] {
        std::array<std::unique_ptr<TQtPicture>, VanishFrameCount> result;
        for (int f = 0; f < VanishFrameCount; ++f) {
            result[f] = std::make_unique<TQtPicture>(QStringLiteral("vanish%1").arg(f + 1));
        }
        return result;
    }();
    for (int k = 0; k <= JewelKinds; ++k) {
        JewelPictures[k] = jewels[k].get();
    }
    for (int f = 0; f < VanishFrameCount; ++f) {
        VanishFrames[f] = frames[f].get();
    }
}

const TQtPicture* PictureOf(TCellPicture picture) {
    if (picture.Table == TCellPicture::TTable::Vanish) {
        return picture.Index >= 1 && picture.Index <= VanishFrameCount
                   ? VanishFrames[picture.Index - 1]
                   : nullptr;
    }
    return picture.Index <= JewelKinds ? JewelPictures[picture.Index] : nullptr;
}

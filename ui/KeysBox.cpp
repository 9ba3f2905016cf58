#include "ui/KeysBox.h"

#include "frontend/KeyHelp.h"
#include "ui/common/Centre.h"
#include "ui/common/Translate.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

QString KeysHelp() {
    return QString::fromStdString(KeysHelp(QtTranslate));
}

namespace {

QStringList Lines(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

QString ActionName(const QString& line) {
    return line.section(u'\t', 0, 0);
}

QString KeyName(const QString& line) {
    return line.section(u'\t', -1);
}

} // namespace

TTabbedText::TTabbedText(const QString& text, QWidget* parent) : QWidget(parent), FText(text) {
    setFocusPolicy(Qt::NoFocus);
}

qreal TTabbedText::KeyColumn() const {
    // Expanding each line's own tabs would put a key name one stop further
    // right wherever its action name runs past a stop; every key name takes
    // the stop past the widest name instead, on a whole pixel so it is crisp.
    const QFontMetricsF metrics(font());
    const qreal stop = 8.0 * metrics.averageCharWidth();
    qreal widest = 0;
    for (const QString& line : Lines(FText)) {
        widest = std::max(widest, metrics.horizontalAdvance(ActionName(line)));
    }
    const qreal stops = std::ceil((widest + metrics.horizontalAdvance(u' ')) / stop);
    return std::ceil(stops * stop);
}

QSize TTabbedText::sizeHint() const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& line : Lines(FText)) {
        widest = std::max(widest, metrics.horizontalAdvance(KeyName(line)));
    }
    return {static_cast<int>(std::ceil(KeyColumn() + widest)),
            static_cast<int>(Lines(FText).size()) * fontMetrics().lineSpacing()};
}

void TTabbedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal column = KeyColumn();
    const int lineSpacing = fontMetrics().lineSpacing();
    const int ascent = fontMetrics().ascent();
    int y = 0;
    for (const QString& line : Lines(FText)) {
        painter.drawText(QPointF(0, y + ascent), ActionName(line));
        painter.drawText(QPointF(column, y + ascent), KeyName(line));
        y += lineSpacing;
    }
}

TKeysBox::TKeysBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Brindlex"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setSpacing(18);
    auto* text = new TTabbedText(KeysHelp(), this);
    text->setObjectName(QStringLiteral("text"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    // OK is both the default and the cancel button: Enter and Esc close the box.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    // Some desktops' styles give standard buttons a theme icon; no other
    // button of the game has one.
    ok->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // A dialog opens over its parent unless it has been placed; this one
    // belongs in the middle of the screen.
    adjustSize();
    CentreOnScreen(this, parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen());
}

QString TKeysBox::Text() const {
    return findChild<TTabbedText*>()->Text();
}

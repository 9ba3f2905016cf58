#include "ui/NamePrompt.h"

#include "frontend/PlayerNames.h"
#include "store/HighScoreTable.h"
#include "ui/FreshKeys.h"
#include "ui/common/Translate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString HighScoreCaption() {
    return QString::fromStdString(HighScoreCaption(QtTranslate));
}

QString HighScorePrompt(int place, uint32_t score) {
    return QString::fromStdString(HighScorePrompt(place, score, QtTranslate));
}

QValidator::State TNameValidator::validate(QString& input, int& pos) const {
    std::u16string text = input.toStdU16String();
    KeepNameInBounds(text, pos);
    input = QString::fromStdU16String(text);
    return Acceptable;
}

TNamePrompt::TNamePrompt(const QString& caption, const QString& prompt, const QString& value,
                         QWidget* parent)
    : QDialog(parent), FValue(value) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);

    // Laid out in dialog units: a quarter of the average letter width across,
    // an eighth of the letter height down.
    const QFontMetrics metrics = fontMetrics();
    auto dx = [&metrics](int units) { return units * metrics.averageCharWidth() / 4; };
    auto dy = [&metrics](int units) { return units * metrics.height() / 8; };

    Label = new QLabel(prompt, this);
    Label->setWordWrap(true);
    Label->setTextFormat(Qt::PlainText);
    Label->setFixedWidth(dx(164));
    Label->move(dx(8), dy(8));
    Label->adjustSize();
    Label->setFixedHeight(Label->heightForWidth(dx(164)));

    Edit = new QLineEdit(this);
    // The validator counts characters; the box's own limit counts UTF-16
    // units, two for a character beyond the Basic Multilingual Plane.
    Edit->setMaxLength(2 * static_cast<int>(MaxNameLength));
    Edit->setValidator(new TNameValidator(Edit));
    Edit->setText(value);
    Edit->setFixedWidth(dx(164));
    Edit->move(dx(8), Label->geometry().bottom() + 1 + 5);
    Edit->selectAll();

    const int buttonTop = Edit->geometry().bottom() + 1 + 15;
    OkButton = new QPushButton(Tr(NamePromptTexts::Ok), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(dx(38), buttonTop, dx(50), dy(14));
    CancelButton = new QPushButton(Tr(NamePromptTexts::Cancel), this);
    CancelButton->setGeometry(dx(92), buttonTop, dx(50), dy(14));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(dx(180), buttonTop + dy(14) + 13);
    Edit->setFocus();
    // A key still held from the game goes on repeating into the prompt as it
    // opens; those repeats are not the player's answer.
    new TFreshKeysFilter(this);
}

QString TNamePrompt::Answer() const {
    return result() == Accepted ? Edit->text() : FValue;
}

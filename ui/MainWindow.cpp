/*
 * Builds the game window and connects it to the game. The window creates the client area, its
 * labels and the menu bar, then hands them to the view, pump and high-score host that TGame uses.
 * Every menu command and every mapped key runs through RunCommand, which flushes drawing
 * afterwards and closes the window once an end has been asked for and no game is running. Closing
 * while a game runs only sets the pump's flag; the command that started the game then closes the
 * window when it ends. The settings and high-score windows are made on first use by the makers
 * SetSecondaryWindows stores.
 */
#include "ui/MainWindow.h"

#include "store/GameSettings.h"
#include "store/IniFile.h"
#include "store/ProfilePlace.h"
#include "ui/ClientArea.h"
#include "ui/FreshKeys.h"
#include "ui/HeadingFont.h"
#include "ui/KeyMap.h"
#include "ui/KeysBox.h"
#include "ui/MenuBar.h"
#include "ui/Pictures.h"
#include "ui/PlayerPresence.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/ErrorText.h"
#include "ui/common/Fonts.h"
#include "ui/common/Translate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

const QColor Navy(0, 0, 128);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                  bool heading) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // A heading shrinks only as far as it must to fit between x and the client area's right edge,
    // which at x = 285 leaves 362 - 285 = 77 pixels. Counters always use 20 pixels.
    QFont font = heading ? HeadingFont(text, TClientArea::Width - x) : SansFont(20);
    font.setUnderline(heading);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Navy);
    label->setPalette(palette);
    label->setFocusPolicy(Qt::NoFocus);
    // Clicks on labels fall through to the client area.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A heading smaller than 20 pixels is moved down so that its baseline matches a full-size one.
    label->move(x, y + BaselineDrop(font));
    label->adjustSize();
    return label;
}

} // namespace

TForm1::TForm1(std::string profileFile)
    : TGame({FView, FPump, FSounds, FHighScoreHost}),
      FHighScoreHost(FPump, std::move(profileFile)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brindlex"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(GameIcon());

    // The client area must exist before the labels, which are its children, and before the Attach
    // calls below, which take pointers to it and to the menu items.
    FClient = new TClientArea(this);
    setCentralWidget(FClient);
    CreateMenu();
    CreateLabels();
    FView.Attach(FClient, {lblScore, lblJewels, lblLevel}, {mniNew, mniPause, mniAbort});
    FPump.Attach(FClient, FMenuBar);
    FHighScoreHost.Attach(this, FClient);
    setFocusPolicy(Qt::StrongFocus);
    // This comes after the menu bar and central widget are set, so the fixed size includes the
    // menu bar.
    setFixedSize(sizeHint());
    // Keys held as the player left act no more on the return.
    new TFreshKeysFilter(this);
    FPresence = new TPlayerPresence(*this);
    // Whenever the player is reported absent, a running game is paused through the same path as a
    // menu command.
    connect(FPresence, &TPlayerPresence::PresenceChanged, this, [this](bool present) {
        if (!present) {
            RunCommand([this] { PauseIfPlaying(); });
        }
    });

    // This runs last, because it uses the attached client area and the high-score host's profile
    // path.
    FormCreate();
}

void TForm1::FormCreate() {
    LoadPictureTables();
    FClient->ClearPreview(); // the preview starts white
    // No game runs at start.
    GameOver = true;
    // One reading of the file for all of it: a save by another copy of the
    // game in between cannot give a table half old and half new.
    TIniFile ini(ProfileFileName());
    // The whole file is read into memory once, and the settings, sound switch and high scores are
    // all taken from that one snapshot.
    TMemIniFile profile(ini.FileName(), {});
    ini.ReadSnapshot(profile);
    LoadSettings(profile);
    FSoundOn = ReadSoundSwitch(profile);
    mniSound->setChecked(FSoundOn);
    LoadHighScores(profile);
}

void TForm1::CreateMenu() {
    FMenuBar = new TMenuBar(this);
    setMenuBar(FMenuBar);
    QMenuBar* bar = FMenuBar;
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* game = bar->addMenu(Tr(GameWindowTexts::Game));
    game->setObjectName(QStringLiteral("N1"));
    // The captions name the keys; only the key handler takes them, so no
    // item has a shortcut of its own. Access letters are unique within each
    // menu, in every language.
    mniNew = game->addAction(Tr(GameWindowTexts::NewGame));
    mniPause = game->addAction(Tr(GameWindowTexts::PauseGame));
    mniAbort = game->addAction(Tr(GameWindowTexts::AbortGame));
    game->addSeparator()->setObjectName(QStringLiteral("mniSep1"));
    mniHighscores = game->addAction(Tr(GameWindowTexts::HighScores));
    game->addSeparator()->setObjectName(QStringLiteral("mniSep2"));
    mniExit = game->addAction(Tr(GameWindowTexts::Exit));
    QMenu* options = bar->addMenu(Tr(GameWindowTexts::Options));
    options->setObjectName(QStringLiteral("N2"));
    mniKeys = options->addAction(Tr(GameWindowTexts::Keys));
    mniSettings = options->addAction(Tr(GameWindowTexts::Settings));
    mniSound = options->addAction(Tr(GameWindowTexts::Sound));
    mniSound->setCheckable(true);

    // Qt's NoRole stops the platform from moving items such as Exit or Settings into its own menu
    // because of their captions.
    const std::pair<QAction*, const char*> names[] = {
        {mniNew, "mniNew"},           {mniPause, "mniPause"},
        {mniAbort, "mniAbort"},       {mniHighscores, "mniHighscores"},
        {mniExit, "mniExit"},         {mniKeys, "mniKeys"},
        {mniSettings, "mniSettings"}, {mniSound, "mniSound"}};
    for (const auto& [action, name] : names) {
        action->setObjectName(QString::fromLatin1(name));
        action->setMenuRole(QAction::NoRole);
    }
    // Pause and Abort start disabled, as EnableGameMenu(false) would leave them.
    mniPause->setEnabled(false);
    mniAbort->setEnabled(false);

    // Each item's handler goes through RunCommand, so an item that ends a game also flushes its
    // drawing and completes a pending close.
    connect(mniNew, &QAction::triggered, this, [this] { RunCommand([this] { mniNewClick(); }); });
    connect(mniPause, &QAction::triggered, this,
            [this] { RunCommand([this] { mniPauseClick(); }); });
    connect(mniAbort, &QAction::triggered, this,
            [this] { RunCommand([this] { mniAbortClick(); }); });
    connect(mniHighscores, &QAction::triggered, this,
            [this] { RunCommand([this] { mniHighscoresClick(); }); });
    connect(mniExit, &QAction::triggered, this, [this] { RunCommand([this] { mniExitClick(); }); });
    connect(mniKeys, &QAction::triggered, this, [this] { RunCommand([this] { mniKeysClick(); }); });
    connect(mniSettings, &QAction::triggered, this,
            [this] { RunCommand([this] { mniSettingsClick(); }); });
    connect(mniSound, &QAction::triggered, this,
            [this] { RunCommand([this] { mniSoundClick(); }); });
}

void TForm1::CreateLabels() {
    // All labels share x = 285, the preview's left edge, and each heading stands 30 pixels above
    // its counter.
    lblScoreHeader =
        MakeLabel(FClient, "lblScoreHeader", Tr(GameWindowTexts::ScoreHeading), 285, 10, true);
    lblScore = MakeLabel(FClient, "lblScore", QStringLiteral("0"), 285, 40, false);
    lblJewelsHeader =
        MakeLabel(FClient, "lblJewelsHeader", Tr(GameWindowTexts::JewelsHeading), 285, 80, true);
    lblJewels = MakeLabel(FClient, "lblJewels", QStringLiteral("0"), 285, 110, false);
    lblLevelHeader =
        MakeLabel(FClient, "lblLevelHeader", Tr(GameWindowTexts::LevelHeading), 285, 150, true);
    lblLevel = MakeLabel(FClient, "lblLevel", QStringLiteral("0"), 285, 180, false);
    lblNext = MakeLabel(FClient, "lblNext", Tr(GameWindowTexts::NextHeading), 285, 220, true);
}

void TForm1::SetSecondaryWindows(TWindowMaker settings, TWindowMaker highScores) {
    FMakeSettingsWindow = std::move(settings);
    FMakeHighScoresWindow = std::move(highScores);
}

void TForm1::RunCommand(const std::function<void()>& command) {
    Guarded(command);
    // A game that just ended drew its end picture after its last pause.
    FClient->Flush();
    // A close asked for during a game is carried out here, once the game has ended; closeEvent
    // then accepts it.
    if (FPump.Terminated() && !GameRunning()) {
        close();
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const uint16_t key = VirtualKeyOf(*event);
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Accepting a mapped key stops it from going on to the default handling.
    event->accept();
    RunCommand([this, key] { FormKeyDown(key); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The close event arrives inside the game's nested event loop, so the window cannot close yet.
    // The flag makes the game end, and RunCommand closes the window once it has.
    if (GameRunning()) {
        // The game ends the ordinary way first; the command that started it
        // closes the window once it has.
        FPump.Terminate();
        event->ignore();
        return;
    }
    event->accept();
    // Any error box appears before the application quits.
    RetryHighScoreSaveAtExit();
    QApplication::quit();
}

void TForm1::RetryHighScoreSaveAtExit() {
    try {
        RetryHighScoreSave();
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorBoxText(TranslatedError(e)) + u'\n' + Tr(GameWindowTexts::ScoreLost));
    }
}

void TForm1::mniExitClick() {
    // This goes through closeEvent, so a running game is ended first.
    close();
}

namespace {

// Shows a hidden window, hides a shown one; makes it first if it is not
// made yet.
void Toggle(QWidget*& window, const TForm1::TWindowMaker& make) {
    // The window is made only once. Hiding it keeps it, so the next toggle shows the same window,
    // and an empty maker leaves nothing to toggle.
    if (window == nullptr && make) {
        window = make();
    }
    if (window == nullptr) {
        return;
    }
    if (window->isVisible()) {
        window->hide();
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace

void TForm1::mniHighscoresClick() {
    Toggle(FHighScoresWindow, FMakeHighScoresWindow);
}

void TForm1::mniSettingsClick() {
    Toggle(FSettingsWindow, FMakeSettingsWindow);
}

void TForm1::mniSoundClick() {
    // The sounds follow the check mark at once, whether or not the profile
    // takes it; a failed write says so, as every failed write does.
    const bool on = mniSound->isChecked();
    FSoundOn = on;
    // The sound is switched only when FSounds has an output.
    if (TSoundOutput* output = FSounds.Output()) {
        output->SetOn(on);
    }
    TIniFile ini(ProfileFileName());
    // The switch is written after the sound has already changed.
    ini.WriteBatch([on](TCustomIniFile& profile) { WriteSoundSwitch(profile, on); });
}

void TForm1::mniKeysClick() {
    // The screen is brought up to date before the modal box's own loop starts. The box lives on
    // the stack and is destroyed when exec returns.
    FClient->Flush();
    TKeysBox box(this);
    box.exec();
}

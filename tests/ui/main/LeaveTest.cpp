// A game waits for a player who leaves it, on Qt's offscreen platform: it
// pauses when another program becomes active or the window is minimised,
// not for the program's own windows; keys held as the player left act no
// more on the return.
#include "ui/ClientArea.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Starts a game with Space and runs steps 50 ms apart inside it; the last
// one's 50 ms on, the game is ended from the menu.
void PlayWith(TForm1& form, std::vector<std::function<void()>> steps) {
    // The abort is always the last step, so every game ends and the Space click below can return.
    // The closures hold form by reference and run from inside that click, so form is still alive
    // when they fire.
    steps.push_back([&form] { form.mniAbortClick(); });
    for (size_t i = 0; i < steps.size(); ++i) {
        // Step i fires 50 * (i + 1) ms after this loop runs. With three steps they fire at 50, 100
        // and 150 ms and the abort at 200 ms. Each timer is tied to form, so none fires once form
        // is gone.
        QTimer::singleShot(50 * static_cast<int>(i + 1), &form, steps[i]);
    }
    // The timers are armed first because the Space handler runs the whole game and returns only
    // once the game has ended; the steps fire from within it.
    QTest::keyClick(&form, Qt::Key_Space);
}

// Sends only a press, never a release, so the window goes on seeing the key as held. With repeat
// true the event is marked as an auto-repeat.
void Key(QWidget& to, int key, bool repeat) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&to, &press);
}

// Shown before it is made active, since a hidden window cannot become the active one.
void Activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
}

} // namespace

class LeaveTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder per test object, removed with it; every form made here reads and writes
    // the same profile inside it.
    QTemporaryDir FDir;
    std::string Profile() const { return (FDir.path() + "/Brindlex.ini").toStdString(); }

private slots:
    void aGameWaitsOnlyForAPlayerWhoLeftTheProgram() {
        // The application state signal is emitted by hand, as the platform would emit it when
        // another program takes the focus; no window actually changes.
        const auto otherProgram = [] {
            emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        };
        const auto back = [] { emit qGuiApp->applicationStateChanged(Qt::ApplicationActive); };
        // pausedFirst makes the player pause before leaving. paused is what Paused must read once
        // the player is back.
        const struct {
            const char* what;
            bool pausedFirst;
            std::function<void(TForm1&, QWidget&, QWidget&)> leave, comeBack;
            bool paused;
        } cases[] = {
            {"another program", false, [&](TForm1&, QWidget&, QWidget&) { otherProgram(); },
             [&](TForm1&, QWidget&, QWidget&) { back(); }, true},
            {"the settings window", false,
             [](TForm1&, QWidget& settings, QWidget&) { Activate(settings); },
             [](TForm1& form, QWidget&, QWidget&) { Activate(form); }, false},
            {"the high-scores window", false,
             [](TForm1&, QWidget&, QWidget& scores) { Activate(scores); },
             [](TForm1& form, QWidget&, QWidget&) { Activate(form); }, false},
            {"minimised", false, [](TForm1& form, QWidget&, QWidget&) { form.showMinimized(); },
             [](TForm1& form, QWidget&, QWidget&) { form.showNormal(); }, true},
            {"paused, another program", true, [&](TForm1&, QWidget&, QWidget&) { otherProgram(); },
             [&](TForm1&, QWidget&, QWidget&) { back(); }, true},
        };
        for (const auto& c : cases) {
            TForm1 form(Profile());
            QWidget settings, scores;
            // The form gets plain local widgets in place of its settings and high-scores windows,
            // so activating them takes the focus without any real dialog.
            form.SetSecondaryWindows([&] { return &settings; }, [&] { return &scores; });
            Activate(form);
            // The variable starts as the opposite of the expected value, so the check fails if the
            // reading step never runs.
            bool paused = !c.paused;
            QImage well;
            PlayWith(form, {
                               [&] {
                                   // Pause is pressed in the same step, just before leaving, so
                                   // the game is already paused when the player goes.
                                   if (c.pausedFirst) {
                                       QTest::keyClick(&form, Qt::Key_Pause);
                                   }
                                   c.leave(form, settings, scores);
                               },
                               [&] { c.comeBack(form, settings, scores); },
                               [&] {
                                   // Read in the third step, at 150 ms: after the return and
                                   // before the abort at 200 ms.
                                   paused = Paused;
                                   well = form.ClientArea()->grab().toImage();
                               },
                           });
            QVERIFY2(paused == c.paused, c.what);
            if (c.paused) {
                // The pause picture: row 1 shows jewel 2 all across.
                const QImage jewel2 = static_cast<const TQtPicture*>(JewelPictures[2])->For(1.0);
                // Cells are 46 px, so x 23 + 5 * 46 = 253 and y 23 are the centre of column 6 in
                // row 1. The picture is compared with the jewel's own centre pixel.
                QVERIFY2(well.pixelColor(23 + 5 * 46, 23) == jewel2.pixelColor(23, 23), c.what);
            }
        }

        // No game is running here. Leaving the program and coming back must not set Paused on an
        // idle window.
        TForm1 idle(Profile());
        Activate(idle);
        // Paused is shared by every form, and the last case left it true, so it is cleared by
        // hand.
        Paused = false; // as the last game left it
        otherProgram();
        back();
        QVERIFY(GameOver);
        QVERIFY(!Paused);
    }

    void keysHeldAsTheWindowWasLeftActNoMore() {
        TForm1 form(Profile());
        QWidget settings;
        form.SetSecondaryWindows([&] { return &settings; }, {});
        Activate(form);
        int32_t held = 0, onReturn = 0, pressedAgain = 0;
        // Starts true so the check fails if the second step never runs.
        bool escapeEnded = true;
        PlayWith(form, {
                           [&] {
                               Key(form, Qt::Key_Left, false);
                               Key(form, Qt::Key_Left, true);
                               // After one press and one repeat of Left, expected to be column 2.
                               held = PieceCol;
                               // Left is never released before the focus moves away, so it counts
                               // as held while the player is gone.
                               Activate(settings);
                           },
                           [&] {
                               Activate(form);
                               // Left held all along, Esc held down in the other window.
                               Key(form, Qt::Key_Left, true);
                               Key(form, Qt::Key_Escape, true);
                               onReturn = PieceCol;
                               escapeEnded = GameOver;
                               // A fresh press (repeat false) is the only event after the return
                               // that may move the piece: 2 becomes 1. The two repeats before it
                               // leave the column at 2 and do not end the game.
                               Key(form, Qt::Key_Left, false);
                               pressedAgain = PieceCol;
                           },
                       });
        QCOMPARE(held, 2);
        QCOMPARE(onReturn, 2);
        QVERIFY(!escapeEnded);
        QCOMPARE(pressedAgain, 1);
    }
};

QTEST_MAIN(LeaveTest)
#include "LeaveTest.moc"

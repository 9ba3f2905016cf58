// The Options menu's sound switch: read from the profile at start-up, turned
// by the menu, written on its own, and followed by the game's sounds.
#include "core/VirtualKeys.h"
#include "frontend/SoundOutput.h"
#include "tests/TestFiles.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Records what the game window asks of the sound.
class TRecordingOutput : public TSoundOutput {
public:
    // Each request becomes one string in Calls, so a whole sequence of requests is checked with a
    // single QCOMPARE.
    void GameStarts() override { Calls << QStringLiteral("ready"); }
    // Only the sound is recorded, as its number; the second argument is dropped.
    void Play(TSound sound, uint8_t) override { Calls << QString::number(int(sound)); }
    void StopAll() override { Calls << QStringLiteral("stop"); }
    // Nothing is recorded here, so the expected lists never contain a DueIn call.
    void DueIn(uint32_t) override {}
    void SetOn(bool on) override { Calls << (on ? QStringLiteral("on") : QStringLiteral("off")); }
    QStringList Calls;
};

QString Played(TSound sound) {
    return QString::number(int(sound));
}

} // namespace

class SoundSwitchTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    std::string Profile() const { return (FDir.path() + "/Brindlex.ini").toStdString(); }

private slots:
    // Every test starts without a profile file. The folder lives as long as the test object, so
    // without this the "no profile" row would read an earlier test's file.
    void init() { QFile::remove(QString::fromStdString(Profile())); }

    void isReadFromTheProfileAtStartUp_data() {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("on");
        // A null string means no file is written. Only the "0" row expects the switch off: a
        // missing file, key or section, an empty or non-numeric value and any other number all
        // leave it on.
        QTest::newRow("no profile") << QString() << true;
        QTest::newRow("no key") << "[Settings]\nSpeed=3\n" << true;
        QTest::newRow("0") << "[Settings]\nSound=0\n" << false;
        QTest::newRow("1") << "[Settings]\nSound=1\n" << true;
        QTest::newRow("another number") << "[settings]\nsound=2\n" << true;
        QTest::newRow("malformed") << "[Settings]\nSound=off\n" << true;
        QTest::newRow("empty") << "[Settings]\nSound=\n" << true;
        QTest::newRow("in the wrong section") << "[HighScores]\nSound=0\n" << true;
    }
    void isReadFromTheProfileAtStartUp() {
        QFETCH(QString, profile);
        QFETCH(bool, on);
        if (!profile.isNull()) {
            testfiles::WriteFile(Profile(), profile.toStdString());
        }
        TForm1 form(Profile());
        // The menu's check mark and SoundOn must agree from the start.
        QCOMPARE(form.mniSound->isChecked(), on);
        QCOMPARE(form.SoundOn(), on);
    }

    // Each turn is one write of the key alone; every other line stays.
    void theMenuTurnsItAndEachTurnIsStoredOnItsOwn() {
        // A comment line, CRLF endings and a later section show that the turn rewrites nothing
        // else; the Sound key is added as the last line of [Settings].
        const std::string before =
            "; mine\r\n[Settings]\r\nSpeed=3\r\n[HighScores]\r\nName1=Ann\r\n";
        testfiles::WriteFile(Profile(), before);
        TForm1 form(Profile());
        TRecordingOutput output;
        // No game is started, so the first recorded call is the turn itself, with no "ready"
        // before it.
        form.SetSoundOutput(&output);

        form.mniSound->trigger();
        QVERIFY(!form.mniSound->isChecked());
        QCOMPARE(output.Calls, QStringList({"off"}));
        QCOMPARE(testfiles::ReadFile(Profile()),
                 "; mine\r\n[Settings]\r\nSpeed=3\r\nSound=0\r\n[HighScores]\r\nName1=Ann\r\n");

        // Turning back changes the same line from 0 to 1 rather than adding a second key.
        form.mniSound->trigger();
        QVERIFY(form.mniSound->isChecked());
        QCOMPARE(output.Calls, QStringList({"off", "on"}));
        QCOMPARE(testfiles::ReadFile(Profile()),
                 "; mine\r\n[Settings]\r\nSpeed=3\r\nSound=1\r\n[HighScores]\r\nName1=Ann\r\n");

        form.mniSound->trigger();
        // output is declared after form and so is destroyed first; detaching it first keeps the
        // form from pointing at a destroyed object.
        form.SetSoundOutput(nullptr);
        // A second window reading the same file starts with the third turn's state, off.
        TForm1 next(Profile());
        QVERIFY(!next.mniSound->isChecked());
    }

    // A failed write says so as every failed write does; the sounds follow
    // the check mark all the same.
    void aFailedWriteIsShownAndTheSwitchStaysTurned() {
        TForm1 form("/nonexistent-folder/Brindlex.ini");
        TRecordingOutput output;
        form.SetSoundOutput(&output);
        QString shown;
        // The message box runs its own modal loop inside trigger; this zero-delay timer fires in
        // that loop, keeps the label's text and presses Return, so trigger can return.
        QTimer::singleShot(0, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            shown = box->findChild<QLabel*>("qt_msgbox_label")->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        form.mniSound->trigger();
        QCOMPARE(shown,
                 "Unable to write to /nonexistent-folder/Brindlex.ini: the folder does not exist.");
        // After the failed write the mark stays off and SetOn(false) has still reached the output.
        QVERIFY(!form.mniSound->isChecked());
        QCOMPARE(output.Calls, QStringList({"off"}));
        form.SetSoundOutput(nullptr);
    }

    // The window passes the game's sounds on: a move, the pause that stops
    // them, the end.
    void theGamesSoundsGoToTheOutput() {
        TForm1 form(Profile());
        TRecordingOutput output;
        form.SetSoundOutput(&output);
        form.show();
        // The list compared after the Space click already holds these keys, so the game that Space
        // starts keeps events flowing until Abort ends it; the timer must be armed before the
        // click.
        QTimer::singleShot(50, [&form] {
            QTest::keyClick(&form, Qt::Key_Left);
            QTest::keyClick(&form, Qt::Key_Pause);
            form.mniAbort->trigger();
        });
        QTest::keyClick(&form, Qt::Key_Space);
        QCOMPARE(output.Calls,
                 QStringList({"ready", Played(TSound::Move), "stop", Played(TSound::EndOfGame)}));
        form.SetSoundOutput(nullptr);
    }
};

QTEST_MAIN(SoundSwitchTest)
#include "SoundSwitchTest.moc"

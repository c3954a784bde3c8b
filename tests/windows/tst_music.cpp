// Music window and the main window's player: track choice, silence, restarts, new game, volume control.
#include "gametest.h"
#include "platform/mediaplayer.h"
#include "platform/programs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <vector>

using namespace gametest;

namespace {

// What one player was asked to play, and whether it still exists.
struct PlayerLog {
    QStringList played;
    bool alive = true;
};

class FakePlayer : public platform::SoundPlayer {
public:
    explicit FakePlayer(std::shared_ptr<PlayerLog> log) : m_log(std::move(log)) {}
    ~FakePlayer() override { m_log->alive = false; }
    void play(const QString &fileName) override { m_log->played.append(fileName); }

private:
    std::shared_ptr<PlayerLog> m_log;
};

std::vector<std::shared_ptr<PlayerLog>> &players()
{
    static std::vector<std::shared_ptr<PlayerLog>> logs;
    return logs;
}

// The player of the main window as it is now: the last one made.
PlayerLog &currentPlayer()
{
    return *players().back();
}

QString nowPlaying(const PlayerLog &log)
{
    return log.played.isEmpty() ? QString() : log.played.last();
}

// The player of a new main window starts once that window has shown its first frame.
void letPlayersStart()
{
    const size_t before = players().size();
    QTRY_VERIFY(players().size() > before);
}

platform::Form *openMusicWindow()
{
    click(mainWindow()->musicButton());
    return windows().find(QStringLiteral("Form8"));
}

void choose(platform::Form *music, const QString &option, bool none)
{
    music->controlAs<QRadioButton>(option)->setChecked(true);
    music->controlAs<QCheckBox>(QStringLiteral("Check1"))->setChecked(none);
}

} // namespace

class TestMusic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startPlaysPcornAndWindowStartsOnTrackOne();
    void musicWindowDesign();
    void okPlaysTheChoice_data();
    void okPlaysTheChoice();
    void sameTrackStartsAgain();
    void playerStaysOutOfSight();
    void newGameRestartsPcornAndKeepsTheChoice();
    void volumeControl_data();
    void volumeControl();
};

void TestMusic::initTestCase()
{
    setUpGame();
}

void TestMusic::init()
{
    platform::setSoundPlayerFactory([] {
        players().push_back(std::make_shared<PlayerLog>());
        return std::make_unique<FakePlayer>(players().back());
    });
    players().clear();
    showMain();
    letPlayersStart();
}

void TestMusic::cleanup()
{
    tearDownWindows();
    platform::setProgramStarter({});
}

void TestMusic::startPlaysPcornAndWindowStartsOnTrackOne()
{
    QCOMPARE(players().size(), size_t(1));
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});

    platform::Form *music = openMusicWindow();
    QVERIFY(music);
    QVERIFY(music->controlAs<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    for (const char *other : {"Option2", "Option3", "Option4"})
        QVERIFY(!music->controlAs<QRadioButton>(QString::fromLatin1(other))->isChecked());
    QVERIFY(!music->controlAs<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    // Opening the window changes nothing that plays.
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
}

void TestMusic::musicWindowDesign()
{
    platform::Form *music = openMusicWindow();
    QVERIFY(music->windowFlags() & Qt::FramelessWindowHint);
    // Out of the task bar by its state alone: as a tool window it would be
    // transient for the main window and could stay above the board for good.
    QCOMPARE(music->windowType(), Qt::Window);
    QVERIFY(!music->designTable().inTaskbar);
    QCOMPARE(music->windowTitle(), QStringLiteral("Form8"));
    QCOMPARE(music->geometry(), QRect(369, 248, 81, 225));
    QCOMPARE(music->palette().color(QPalette::Window), QColor(Qt::black));

    auto *frame = music->controlAs<QGroupBox>(QStringLiteral("Frame1"));
    QCOMPARE(frame->title(), QStringLiteral("Hudba"));
    QCOMPARE(frame->geometry(), QRect(16, 8, 49, 121));
    const std::pair<const char *, QRect> options[] = {
        {"Option1", QRect(8, 24, 33, 13)}, {"Option2", QRect(8, 40, 33, 17)},
        {"Option3", QRect(8, 64, 25, 17)}, {"Option4", QRect(8, 88, 33, 13)}};
    for (const auto &[name, place] : options) {
        auto *option = music->controlAs<QRadioButton>(QString::fromLatin1(name));
        QCOMPARE(option->parentWidget(), frame);
        QCOMPARE(option->geometry(), place);
        QCOMPARE(option->text(), QString(QLatin1Char(name[6])));
    }
    auto *none = music->controlAs<QCheckBox>(QStringLiteral("Check1"));
    QCOMPARE(none->text(), QStringLiteral("None"));
    QCOMPARE(none->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    // What is drawn, not only what is set: yellow on black, and grey options in the grey frame.
    const QImage noneDrawn = none->grab().toImage();
    QCOMPARE(noneDrawn.pixelColor(noneDrawn.width() - 1, noneDrawn.height() / 2), QColor(Qt::black));
    const QImage optionDrawn = music->control(QStringLiteral("Option3"))->grab().toImage();
    QCOMPARE(optionDrawn.pixelColor(optionDrawn.width() - 1, 0), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(music->button(QStringLiteral("Command2"))->text(), QStringLiteral("Hlasitost"));
    QCOMPARE(music->button(QStringLiteral("Command1"))->text(), QStringLiteral("Ok"));

    // Keyboard order: Ok first, then the options, None, Hlasitost.
    QCOMPARE(music->focusWidget(), music->control(QStringLiteral("Command1")));
    QStringList order;
    QWidget *widget = music->control(QStringLiteral("Command1"));
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != music->control(QStringLiteral("Command1")));
    QCOMPARE(order, (QStringList{"Command1", "Option1", "Option2", "Option3", "Option4",
                                 "Check1", "Command2"}));
    // Enter on a control that is no button presses nothing.
    music->control(QStringLiteral("Check1"))->setFocus();
    QTest::keyClick(music->control(QStringLiteral("Check1")), Qt::Key_Return);
    QTest::keyClick(music->control(QStringLiteral("Check1")), Qt::Key_Escape);
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
    QCOMPARE(windows().find(QStringLiteral("Form8")), music);
}

void TestMusic::okPlaysTheChoice_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("none");
    QTest::addColumn<QStringList>("played");

    const QString start = QStringLiteral("pcorn.sn2");
    QTest::newRow("1") << "Option1" << false << QStringList{start, "", "Phantom.sn2"};
    QTest::newRow("2") << "Option2" << false << QStringList{start, "", "Pcorn.sn2"};
    QTest::newRow("3") << "Option3" << false << QStringList{start, "", "gb.sn2"};
    QTest::newRow("4") << "Option4" << false << QStringList{start, "", "y.sn2"};
    // "None" wins over whichever track is selected: the name is emptied last.
    QTest::newRow("1 and none") << "Option1" << true << QStringList{start, "", "Phantom.sn2", ""};
    QTest::newRow("4 and none") << "Option4" << true << QStringList{start, "", "y.sn2", ""};
}

void TestMusic::okPlaysTheChoice()
{
    QFETCH(QString, option);
    QFETCH(bool, none);
    QFETCH(QStringList, played);

    platform::Form *music = openMusicWindow();
    choose(music, option, none);
    click(music, QStringLiteral("Command1"));
    QCOMPARE(currentPlayer().played, played);
    QCOMPARE(players().size(), size_t(1));
    // The window stays open and keeps what was chosen.
    QCOMPARE(windows().find(QStringLiteral("Form8")), music);
    QVERIFY(music->isVisible());
    QVERIFY(music->controlAs<QRadioButton>(option)->isChecked());
    QCOMPARE(music->controlAs<QCheckBox>(QStringLiteral("Check1"))->isChecked(), none);
}

void TestMusic::sameTrackStartsAgain()
{
    platform::Form *music = openMusicWindow();
    choose(music, QStringLiteral("Option3"), false);
    click(music, QStringLiteral("Command1"));
    click(music, QStringLiteral("Command1"));
    // Each "Ok" empties the name first, so the track begins anew.
    QCOMPARE(currentPlayer().played,
             (QStringList{"pcorn.sn2", "", "gb.sn2", "", "gb.sn2"}));

    // From silence back to music.
    choose(music, QStringLiteral("Option3"), true);
    click(music, QStringLiteral("Command1"));
    QCOMPARE(nowPlaying(currentPlayer()), QString());
    choose(music, QStringLiteral("Option2"), false);
    click(music, QStringLiteral("Command1"));
    QCOMPARE(nowPlaying(currentPlayer()), QStringLiteral("Pcorn.sn2"));
}

void TestMusic::playerStaysOutOfSight()
{
    ruk::MainWindow *form = mainWindow();
    QWidget *player = form->musicPlayer();
    QVERIFY(player);
    QCOMPARE(player->geometry(), QRect(80, -16384, 65, 33));
    click(openMusicWindow(), QStringLiteral("Command1"));
    // Hidden and shown again by "Ok", still nowhere the player can see it.
    QVERIFY(player->isVisibleTo(form));
    QVERIFY(!form->rect().intersects(player->geometry()));
}

void TestMusic::newGameRestartsPcornAndKeepsTheChoice()
{
    platform::Form *music = openMusicWindow();
    choose(music, QStringLiteral("Option4"), false);
    click(music, QStringLiteral("Command1"));
    QCOMPARE(nowPlaying(currentPlayer()), QStringLiteral("y.sn2"));
    const std::shared_ptr<PlayerLog> first = players().back();

    click(mainWindow()->newGameButton());
    click(windows().find(QStringLiteral("Form3")), QStringLiteral("Command1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letPlayersStart();

    // The old window's player is gone with it, and the new one plays the start-up track.
    QVERIFY(!first->alive);
    QCOMPARE(players().size(), size_t(2));
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
    QCOMPARE(windows().find(QStringLiteral("Form8")), music);
    QVERIFY(music->controlAs<QRadioButton>(QStringLiteral("Option4"))->isChecked());

    // "Ok" now reaches the new window's player.
    click(music, QStringLiteral("Command1"));
    QCOMPARE(currentPlayer().played, (QStringList{"pcorn.sn2", "", "y.sn2"}));
    QCOMPARE(first->played, (QStringList{"pcorn.sn2", "", "y.sn2"}));

    // The last window's player goes when the window does.
    windows().close(ruk::MainWindow::windowName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!currentPlayer().alive);
}

void TestMusic::volumeControl_data()
{
    QTest::addColumn<bool>("starts");
    QTest::newRow("started") << true;
    QTest::newRow("nothing to start") << false;
}

void TestMusic::volumeControl()
{
    QFETCH(bool, starts);
    QStringList commands;
    platform::setProgramStarter([&](const QString &command) {
        commands << command;
        return starts;
    });
    platform::Form *music = openMusicWindow();
    click(music, QStringLiteral("Command2"));
    QCOMPARE(commands, QStringList{QStringLiteral("sndvol32.exe")});
    // Whatever the outcome, nothing else changes.
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
    QCOMPARE(windows().find(QStringLiteral("Form8")), music);
    const QWidgetList shown = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(shown.begin(), shown.end(), [](QWidget *w) { return w->isVisible(); }),
             2);
}

QTEST_MAIN(TestMusic)
#include "tst_music.moc"

// Music window and the main window's player: track choice, silence, restarts, new game, volume control.
#include "desktop/mediaplayer.h"
#include "desktop/programs.h"
#include "gametest.h"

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

ruk::MusicWindow *openMusicWindow()
{
    click(mainWindow()->musicButton());
    return find<ruk::MusicWindow>();
}

void choose(ruk::MusicWindow *music, int track, bool none)
{
    music->trackOption(track)->setChecked(true);
    music->noMusicBox()->setChecked(none);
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

    ruk::MusicWindow *music = openMusicWindow();
    QVERIFY(music);
    QVERIFY(music->trackOption(1)->isChecked());
    for (int other = 2; other <= ruk::MusicWindow::kTracks; ++other)
        QVERIFY(!music->trackOption(other)->isChecked());
    QVERIFY(!music->noMusicBox()->isChecked());
    // Opening the window changes nothing that plays.
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
}

void TestMusic::musicWindowDesign()
{
    ruk::MusicWindow *music = openMusicWindow();
    QVERIFY(music->windowFlags() & Qt::FramelessWindowHint);
    // Out of the task bar by its state alone: as a tool window it would be
    // transient for the main window and could stay above the board for good.
    QCOMPARE(music->windowType(), Qt::Window);
    QVERIFY(!music->designTable().inTaskbar);
    QCOMPARE(music->windowTitle(), ruk::MusicWindow::windowName);
    QCOMPARE(music->geometry(), QRect(369, 248, 81, 225));
    QCOMPARE(music->palette().color(QPalette::Window), QColor(Qt::black));

    auto *frame = music->trackFrame();
    QCOMPARE(frame->title(), QStringLiteral("Hudba"));
    QCOMPARE(frame->geometry(), QRect(16, 8, 49, 121));
    const std::pair<int, QRect> options[] = {
        {1, QRect(8, 24, 33, 13)}, {2, QRect(8, 40, 33, 17)},
        {3, QRect(8, 64, 25, 17)}, {4, QRect(8, 88, 33, 13)}};
    for (const auto &[track, place] : options) {
        QRadioButton *option = music->trackOption(track);
        QCOMPARE(option->parentWidget(), frame);
        QCOMPARE(option->geometry(), place);
        QCOMPARE(option->text(), QString::number(track));
    }
    auto *none = music->noMusicBox();
    QCOMPARE(none->text(), QStringLiteral("None"));
    QCOMPARE(none->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    // What is drawn, not only what is set: yellow on black, and grey options in the grey frame.
    const QImage noneDrawn = none->grab().toImage();
    QCOMPARE(noneDrawn.pixelColor(noneDrawn.width() - 1, noneDrawn.height() / 2), QColor(Qt::black));
    const QImage optionDrawn = music->trackOption(3)->grab().toImage();
    QCOMPARE(optionDrawn.pixelColor(optionDrawn.width() - 1, 0), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(music->volumeButton()->text(), QStringLiteral("Hlasitost"));
    QCOMPARE(music->okButton()->text(), QStringLiteral("Ok"));

    // Keyboard order: Ok first, then the options, None, Hlasitost.
    QCOMPARE(music->focusWidget(), music->okButton());
    QStringList order;
    QWidget *widget = music->okButton();
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != music->okButton());
    QStringList expected{music->okButton()->objectName()};
    for (int track = 1; track <= ruk::MusicWindow::kTracks; ++track)
        expected << music->trackOption(track)->objectName();
    expected << music->noMusicBox()->objectName() << music->volumeButton()->objectName();
    QCOMPARE(order, expected);
    // Enter on a control that is no button presses nothing.
    music->noMusicBox()->setFocus();
    QTest::keyClick(music->noMusicBox(), Qt::Key_Return);
    QTest::keyClick(music->noMusicBox(), Qt::Key_Escape);
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
    QCOMPARE(windows().find(ruk::MusicWindow::windowName), music);
}

void TestMusic::okPlaysTheChoice_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<bool>("none");
    QTest::addColumn<QStringList>("played");

    const QString start = QStringLiteral("pcorn.sn2");
    QTest::newRow("1") << 1 << false << QStringList{start, "", "Phantom.sn2"};
    QTest::newRow("2") << 2 << false << QStringList{start, "", "Pcorn.sn2"};
    QTest::newRow("3") << 3 << false << QStringList{start, "", "gb.sn2"};
    QTest::newRow("4") << 4 << false << QStringList{start, "", "y.sn2"};
    // "None" wins over whichever track is selected: the name is emptied last.
    QTest::newRow("1 and none") << 1 << true << QStringList{start, "", "Phantom.sn2", ""};
    QTest::newRow("4 and none") << 4 << true << QStringList{start, "", "y.sn2", ""};
}

void TestMusic::okPlaysTheChoice()
{
    QFETCH(int, track);
    QFETCH(bool, none);
    QFETCH(QStringList, played);

    ruk::MusicWindow *music = openMusicWindow();
    choose(music, track, none);
    click(music->okButton());
    QCOMPARE(currentPlayer().played, played);
    QCOMPARE(players().size(), size_t(1));
    // The window stays open and keeps what was chosen.
    QCOMPARE(windows().find(ruk::MusicWindow::windowName), music);
    QVERIFY(music->isVisible());
    QVERIFY(music->trackOption(track)->isChecked());
    QCOMPARE(music->noMusicBox()->isChecked(), none);
}

void TestMusic::sameTrackStartsAgain()
{
    ruk::MusicWindow *music = openMusicWindow();
    choose(music, 3, false);
    click(music->okButton());
    click(music->okButton());
    // Each "Ok" empties the name first, so the track begins anew.
    QCOMPARE(currentPlayer().played,
             (QStringList{"pcorn.sn2", "", "gb.sn2", "", "gb.sn2"}));

    // From silence back to music.
    choose(music, 3, true);
    click(music->okButton());
    QCOMPARE(nowPlaying(currentPlayer()), QString());
    choose(music, 2, false);
    click(music->okButton());
    QCOMPARE(nowPlaying(currentPlayer()), QStringLiteral("Pcorn.sn2"));
}

void TestMusic::playerStaysOutOfSight()
{
    ruk::MainWindow *form = mainWindow();
    QWidget *player = form->musicPlayer();
    QVERIFY(player);
    QCOMPARE(player->geometry(), QRect(80, -16384, 65, 33));
    click(openMusicWindow()->okButton());
    // Hidden and shown again by "Ok", still nowhere the player can see it.
    QVERIFY(player->isVisibleTo(form));
    QVERIFY(!form->rect().intersects(player->geometry()));
}

void TestMusic::newGameRestartsPcornAndKeepsTheChoice()
{
    ruk::MusicWindow *music = openMusicWindow();
    choose(music, 4, false);
    click(music->okButton());
    QCOMPARE(nowPlaying(currentPlayer()), QStringLiteral("y.sn2"));
    const std::shared_ptr<PlayerLog> first = players().back();

    click(mainWindow()->newGameButton());
    click(find<ruk::NewGameQuestion>()->yesButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letPlayersStart();

    // The old window's player is gone with it, and the new one plays the start-up track.
    QVERIFY(!first->alive);
    QCOMPARE(players().size(), size_t(2));
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
    QCOMPARE(windows().find(ruk::MusicWindow::windowName), music);
    QVERIFY(music->trackOption(4)->isChecked());

    // "Ok" now reaches the new window's player.
    click(music->okButton());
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
    ruk::MusicWindow *music = openMusicWindow();
    click(music->volumeButton());
    QCOMPARE(commands, QStringList{QStringLiteral("sndvol32.exe")});
    // Whatever the outcome, nothing else changes.
    QCOMPARE(currentPlayer().played, QStringList{QStringLiteral("pcorn.sn2")});
    QCOMPARE(windows().find(ruk::MusicWindow::windowName), music);
    const QWidgetList shown = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(shown.begin(), shown.end(), [](QWidget *w) { return w->isVisible(); }),
             2);
}

QTEST_MAIN(TestMusic)
#include "tst_music.moc"

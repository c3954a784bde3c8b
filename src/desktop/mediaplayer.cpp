// The invisible media player control, and the loading of the module that makes its sound.
#include "mediaplayer.h"

#include "firstframe.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

#ifndef RUK_SOUND_MODULE
#define RUK_SOUND_MODULE "ruk-multimedia.so"
#endif

namespace platform {

namespace {

SoundPlayerFactory &factory()
{
    static SoundPlayerFactory fake;
    return fake;
}

using CreateSoundPlayer = SoundPlayer *(*)();

// GStreamer brings its own libraries with it, and its plugins a dozen more
// as a track plays. Linked into the game they would cost every start; in a
// module of their own they load once music is first asked for, after the
// window is up. The module
// is taken from beside the program (a build folder) or from where it was
// installed, never from the working directory.
CreateSoundPlayer loadSoundModule()
{
    const QString installed = QStringLiteral(RUK_SOUND_MODULE);
    const QString besideProgram = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                  + installed.section(QLatin1Char('/'), -1);
    QString errors;
    for (const QString &path : {besideProgram, installed}) {
        if (!path.startsWith(QLatin1Char('/')))
            continue;
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve("rukCreateSoundPlayer")))
            return create;
        errors += QLatin1String("\n  ") + module.errorString();
    }
    std::fprintf(stderr, "%s%s\n",
                 qPrintable(QCoreApplication::translate("MusicPlayer",
                                                        "RUK: hudba nehraje, chybí zvukový modul.")),
                 qPrintable(errors));
    return nullptr;
}

std::unique_ptr<SoundPlayer> realSoundPlayer()
{
    static const CreateSoundPlayer create = loadSoundModule();
    return std::unique_ptr<SoundPlayer>(create ? create() : nullptr);
}

} // namespace

void setSoundPlayerFactory(SoundPlayerFactory fake)
{
    factory() = std::move(fake);
}

MediaPlayerControl::MediaPlayerControl(const QString &fileName, QWidget *parent)
    : QWidget(parent), m_pending(fileName)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Starting the sound backend before the window has shown itself would
    // hold the window back.
    afterFirstFrame(window(), this, [this] {
        m_started = true;
        if (!m_pending.isEmpty())
            setFileName(m_pending);
    });
}

MediaPlayerControl::~MediaPlayerControl() = default;

void MediaPlayerControl::setFileName(const QString &fileName)
{
    m_pending = fileName;
    if (!m_started)
        return;
    // The sound module and the libraries under it are loaded for
    // a track that is there to play, not for a name with no file behind it.
    if (!m_player && (fileName.isEmpty() || (!factory() && findInWorkingDirectory(fileName).isEmpty())))
        return;
    ensurePlayer();
    if (m_player)
        m_player->play(fileName);
}

void MediaPlayerControl::ensurePlayer()
{
    if (m_player)
        return;
    m_player = factory() ? factory()() : realSoundPlayer();
}

} // namespace platform

// Where the music goes: the output the first player took, and the sound libraries kept quiet about the ones that are missing.
#include "soundoutput.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <gst/gst.h>

namespace platform {

namespace {

std::atomic<bool> silentForTests{false};
std::atomic<bool> noOutputForTests{false};
std::atomic<bool> noOutputOpens{false};
// Only the first choice any player makes is judged.
std::atomic<bool> choiceJudged{false};

// ALSA writes each step of a failed look-up for a card to stderr, nine lines
// for "default" alone, unless the program hands it an error handler. The
// outputs that use it (OpenAL, GStreamer's ALSA sink) load it themselves;
// it is loaded here only to hand it one that keeps quiet.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

void quietSoundLibraries()
{
    // OpenAL Soft logs each device it cannot open; a level the player set wins.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
    // Its PipeWire backend starts PipeWire's client library, which logs as
    // errors that it finds no PipeWire set up, as on a machine without one.
    if (!qEnvironmentVariableIsSet("PIPEWIRE_DEBUG"))
        qputenv("PIPEWIRE_DEBUG", "0");
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

bool madeBy(GstElement *element, const char *factoryName)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    return factory && std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), factoryName) == 0;
}

// The automatic sink takes in a silent stand-in when it is made and whenever
// it is reset, and the output it chose as it goes from NULL to READY; only
// that one counts. Where no output opens, it takes a fake sink that keeps
// time, and warns on the bus, which no one here prints: the line below says it
// better.
void judgeChoice(GstBin *automatic, GstElement *chosen, gpointer)
{
    auto *bin = GST_ELEMENT(automatic);
    if (GST_STATE(bin) != GST_STATE_NULL || GST_STATE_NEXT(bin) != GST_STATE_READY)
        return;
    g_signal_handlers_disconnect_by_func(automatic, reinterpret_cast<gpointer>(judgeChoice), nullptr);
    if (choiceJudged.exchange(true))
        return;
    if (!madeBy(chosen, "fakesink") && !madeBy(chosen, "fakeaudiosink"))
        return;
    noOutputOpens = true;
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "MusicPlayer", "RUK: hudba nehraje, nejde otevřít žádný zvukový výstup.")));
}

GstElement *silentSink()
{
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    // Played in real time, a track ends and begins again as it would be heard.
    if (sink)
        g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

} // namespace

GstElement *makeSoundOutput()
{
    static std::atomic<bool> quieted{false};
    if (!quieted.exchange(true))
        quietSoundLibraries();
    if (silentForTests || noOutputOpens)
        return silentSink();
    GstElement *automatic = gst_element_factory_make("autoaudiosink", nullptr);
    if (!automatic) // without gstreamer1.0-plugins-good the player picks one itself
        return nullptr;
    if (noOutputForTests) {
        // No output takes this, so the automatic sink takes its stand-in.
        GstCaps *none = gst_caps_new_empty_simple("audio/x-ruk-none");
        g_object_set(automatic, "filter-caps", none, nullptr);
        gst_caps_unref(none);
    }
    if (!choiceJudged)
        g_signal_connect(automatic, "element-added", G_CALLBACK(judgeChoice), nullptr);
    return automatic;
}

void useSilentSoundOutput()
{
    silentForTests = true;
}

void pretendNoSoundOutput()
{
    noOutputForTests = true;
}

} // namespace platform

// Where the music goes: one look for a sound output, and the sound libraries kept quiet about the ones that are missing.
#include "soundoutput.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <gst/gst.h>

namespace platform {

namespace {

std::atomic<bool> silentForTests{false};
std::atomic<bool> onlySilentOutput{false};

std::atomic<QtMessageHandler> previousMessageHandler{nullptr};

// Two warnings that only say what the game's own line says better. Qt's
// list of sound devices asks PulseAudio and warns when no sound server
// answers, which is noise where a card still plays. And once no output is
// left, the automatic sink of every new player warns, as it takes its fake
// sink, that it found no usable one.
bool isSoundChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    if (message == QLatin1String("PulseAudioService: pa_context_connect() failed"))
        return true;
    return onlySilentOutput && qstrcmp(context.category, "qt.multimedia.player") == 0
           && message == QLatin1String("Warning: \"Resource not found.\"");
}

void dropSoundChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isSoundChatter(type, context, message))
        return;
    if (QtMessageHandler previous = previousMessageHandler.load())
        previous(type, context, message);
    else // only while the handler is being installed
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// ALSA writes each step of a failed look-up for a card to stderr, nine lines
// for "default" alone, unless the program hands it an error handler. The
// outputs that use it (OpenAL, GStreamer's ALSA sink) load it themselves;
// it is loaded here only to hand it one that keeps quiet.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

void quietAlsa()
{
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

// GStreamer's automatic sink tries every output it knows, by rank, for each
// player, and falls back to a fake sink that keeps time when none opens.
// Tells whether a real one opened.
bool anOutputOpens()
{
    GstElement *sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (!sink)
        return false;
    bool opened = false;
    if (gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
        GstIterator *children = gst_bin_iterate_elements(GST_BIN(sink));
        GValue child = G_VALUE_INIT;
        while (gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
            GstElementFactory *factory =
                gst_element_get_factory(GST_ELEMENT(g_value_get_object(&child)));
            const QByteArray name =
                factory ? gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)) : "";
            if (!name.isEmpty() && name != "fakesink" && name != "fakeaudiosink")
                opened = true;
            g_value_reset(&child);
        }
        g_value_unset(&child);
        gst_iterator_free(children);
    }
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opened;
}

// Ranks every audio output out of the automatic sink's choice, so that it
// goes straight to its fake sink. Only this process's copy of the plugin
// list changes.
void leaveOnlyTheSilentOutput()
{
    GList *sinks = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_NONE);
    for (GList *sink = sinks; sink; sink = sink->next)
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(sink->data), GST_RANK_NONE);
    gst_plugin_feature_list_free(sinks);
    onlySilentOutput = true;
}

// The player only ever plays to the default output, yet Qt Multimedia's
// device list starts every device provider GStreamer has: cameras, sound
// servers and, with gstreamer1.0-plugins-bad, a Vulkan instance (a graphics
// driver loaded for nothing, and a string it never frees). Without a
// provider the list is empty and the player takes the automatic sink.
void leaveNoDeviceProviders()
{
    GList *providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList *provider = providers; provider; provider = provider->next)
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(provider->data), GST_RANK_NONE);
    gst_plugin_feature_list_free(providers);
}

} // namespace

void quietSoundLibraries()
{
    // OpenAL Soft logs each device it cannot open; a level the player set wins.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
    static std::atomic<bool> installed{false};
    if (!installed.exchange(true))
        previousMessageHandler = qInstallMessageHandler(dropSoundChatter);
}

void chooseSoundOutput()
{
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return; // Qt Multimedia reports it in its own words.
    quietAlsa();
    leaveNoDeviceProviders();
    if (silentForTests) {
        leaveOnlyTheSilentOutput();
        return;
    }
    if (anOutputOpens())
        return;
    leaveOnlyTheSilentOutput();
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "MusicPlayer", "RUK: hudba nehraje, nejde otevřít žádný zvukový výstup.")));
}

void useSilentSoundOutput()
{
    silentForTests = true;
    // Where a sound server answers, Qt Multimedia takes its sink by name and
    // no rank counts; without one it takes the automatic sink.
    qputenv("PULSE_SERVER", "unix:/dev/null/no-sound-server");
}

} // namespace platform

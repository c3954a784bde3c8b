// Where the music goes: the output the first player took, and the sound libraries kept quiet about the ones that are missing.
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
// Warnings of an automatic sink that fell back to its silent one, still to come.
std::atomic<int> fallbackWarnings{0};

std::atomic<QtMessageHandler> previousMessageHandler{nullptr};

// Two warnings that only say what the game's own line says better. Qt's
// list of sound devices asks PulseAudio and warns when no sound server
// answers, which is noise where a card still plays. And once no output is
// left, the automatic sink of every new player warns, as it takes its fake
// sink, that it found no usable one; the first player's, which tried them
// all, gives the last one's error instead.
bool isSoundChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    if (message == QLatin1String("PulseAudioService: pa_context_connect() failed"))
        return true;
    if (qstrcmp(context.category, "qt.multimedia.player") == 0
        && message.startsWith(QLatin1String("Warning: ")) && fallbackWarnings > 0) {
        --fallbackWarnings;
        return true;
    }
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

// GStreamer's automatic sink tries every output it knows, by rank, as its
// player starts, and falls back to a silent sink that keeps time when none
// opens, warning with the last output's error. Which one it took is read as
// it takes it, in the first player itself, so no output is opened before the
// music only to find out.
QByteArray factoryName(GstElement *element)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    return factory ? QByteArray(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory))) : QByteArray();
}

// Called for every element any bin of the process takes in. An automatic
// sink takes in a silent stand-in when made and whenever it is reset, and
// the output it chose as it goes from NULL to READY; only that counts.
gboolean judgeAutomaticSink(GSignalInvocationHint *, guint count, const GValue *values, gpointer)
{
    if (count < 2)
        return TRUE;
    auto *bin = static_cast<GstElement *>(g_value_get_object(&values[0]));
    auto *chosen = static_cast<GstElement *>(g_value_get_object(&values[1]));
    if (!bin || !chosen || factoryName(bin) != "autoaudiosink" || GST_STATE(bin) != GST_STATE_NULL
        || GST_STATE_NEXT(bin) != GST_STATE_READY)
        return TRUE;
    const QByteArray name = factoryName(chosen);
    if (name == "fakesink" || name == "fakeaudiosink") {
        // Its warning reaches Qt's log after this: the line below says it better.
        ++fallbackWarnings;
        leaveOnlyTheSilentOutput();
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "MusicPlayer", "RUK: hudba nehraje, nejde otevřít žádný zvukový výstup.")));
    }
    return FALSE; // judged once: the hook goes
}

void judgeFirstAutomaticSink()
{
    g_type_class_unref(g_type_class_ref(GST_TYPE_BIN));
    if (const guint added = g_signal_lookup("element-added", GST_TYPE_BIN))
        g_signal_add_emission_hook(added, 0, judgeAutomaticSink, nullptr, nullptr);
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
    if (silentForTests)
        leaveOnlyTheSilentOutput();
    else
        judgeFirstAutomaticSink();
}

void useSilentSoundOutput()
{
    silentForTests = true;
    // Where a sound server answers, Qt Multimedia takes its sink by name and
    // no rank counts; without one it takes the automatic sink.
    qputenv("PULSE_SERVER", "unix:/dev/null/no-sound-server");
}

} // namespace platform

// SPDX-License-Identifier: MIT
// Starts the program: the main window on the user's regional settings, with its own voice when
// asked, until it quits.
#include "accessibility_start.h"
#include "clock.h"
#include "display_check.h"
#include "font_setup.h"
#include "form1.h"
#include "look.h"
#include "own_voice.h"
#include "platform_choice.h"
#include "random_source.h"
#include "regional_settings.h"
#include "screen_reader_bridge_noise.h"
#include "session_bus_check.h"
#include "start_watch.h"
#include "teardown_deadline.h"
#include "toolkit_arguments.h"
#include "toolkit_translation.h"
#include "user_message.h"
#include "x11_destroyed_window.h"
#include "x11_withdrawn_window.h"

#include <QApplication>
#include <QTimer>
#include <memory>

int main(int argc, char* argv[])
{
    FontSetup fontSetup;
    DropScreenReaderBridgeNoise();
    ToolkitArguments arguments(argc, argv);
    platform::ChooseForDesktop();
    TeardownDeadline teardownDeadline;
    KeepSessionBusFromStallingStart();
    // The handler is in place only while the application object is built, which is when the
    // toolkit connects to the window system.
    BeginDisplayCheck();
    // The toolkit sees only the program's name and keeps references to the count and list;
    // `arguments`, declared earlier, outlives `app`.
    QApplication app(arguments.Count(), arguments.Values());
    EndDisplayCheck();
    Await(Awaited::Nothing);
    fontSetup.Wait();
    look::PrepareApplication(app);
    const ToolkitTranslation translation;
    Await(Awaited::AccessibilityService);
    ConnectAccessibility();
    Await(Awaited::Display);

    zevovod::SteadyClock clock;
    zevovod::TimeOfDayRandom random;
    // Stays null unless the voice switch was given; declared before `form`, it is destroyed after
    // it.
    std::unique_ptr<OwnVoice> voice;
    if (arguments.VoiceAsked()) {
        voice = std::make_unique<OwnVoice>();
        QObject::connect(voice.get(), &OwnVoice::silenced, voice.get(),
                         [](const QString& reason) { TellUser(qPrintable(reason)); });
    }
    Form1 form(clock, random, DecimalSeparator(), voice.get());
    // A quit request from the form makes exec return 0.
    QObject::connect(&form, &Form1::quitRequested, &app, [] { QCoreApplication::exit(0); });
    CloseWhenDestroyed(form);
    ShowAgainWhenWithdrawn(form);
    form.show();
    // Zero-delay timer: EndStartWatch runs once the event loop is running, after the window was
    // shown.
    QTimer::singleShot(0, &app, EndStartWatch);
    const int status = app.exec();
    // Runs before the objects above are destroyed at return.
    teardownDeadline.Start(status);
    return status;
}

// Starts the program: the main window on the user's regional settings, until it quits.
#include "clock.h"
#include "display_check.h"
#include "font_setup.h"
#include "form1.h"
#include "look.h"
#include "random_source.h"
#include "regional_settings.h"
#include "x11_destroyed_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FontSetup fontSetup;
    BeginDisplayCheck();
    QApplication app(argc, argv);
    EndDisplayCheck();
    fontSetup.Wait();
    look::PrepareApplication(app);

    zevovod::SteadyClock clock;
    zevovod::TimeOfDayRandom random;
    Form1 form(clock, random, DecimalSeparator());
    QObject::connect(&form, &Form1::quitRequested, &app, [] { QCoreApplication::exit(0); });
    CloseWhenDestroyed(form);
    form.show();
    return app.exec();
}

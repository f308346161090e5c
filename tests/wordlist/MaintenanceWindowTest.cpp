// What the tests of the Maintenance window share: the program started with an empty word-list
// file, and the window as the player finds it.
#include "tests/wordlist/MaintenanceWindowTest.h"

#include "app/Startup.h"
#include "tests/support/Rows.h"
#include "wordlist/Maintenance.h"
#include "wordlist/WordList.h"

using namespace Qt::StringLiterals;

void MaintenanceWindowTest::init()
{
    fixture_.init();
    fixture_.writePreferencesFile(u"lexorinomaintenance3.txt"_s, QByteArray());
    app_ = startLexorino();
}

void MaintenanceWindowTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

Maintenance& MaintenanceWindowTest::withRows(const QList<QStringList>& rows)
{
    addRows(app_->words().rows(), rows);
    triggerMenuItem(u"MaintenanceShow"_s);
    return Maintenance::instance();
}

QString MaintenanceWindowTest::documentPath(const QString& name) const
{
    return fixture_.preferencesFile(name);
}

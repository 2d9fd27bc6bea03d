#include "dialogs/qtsettings.h"

#include "dialogs/builddate.h"
#include "dialogs/dialogparts.h"
#include "dialogs/links.h"
#include "dialogs/qtabout.h"
#include "render/qtvelmora.h"
#include "render/scenetable.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QThread>

namespace {

QLabel *newTuneLink(QWidget *parent)
{
    const QString html = Links::anchor(QString::fromLatin1(Links::tune), QStringLiteral("%1 %2 Recommended tune %3 %4"))
                             .arg(QChar(0x2669))
                             .arg(QChar(0x266A))
                             .arg(QChar(0x266B))
                             .arg(QChar(0x266C));
    return newLinkLabel(html, parent);
}

} // namespace

QtSettings::QtSettings(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , preview(nullptr)
{
    setWindowTitle(tr("Settings"));
    // Windows takes the executable's icon by itself; elsewhere it comes from
    // the bundle.
    setWindowIcon(QIcon(QStringLiteral(":/icon/velmora.png")));

    QGroupBox *group = newApplicationGroup(this);
    QLabel *built = new QLabel(buildLabelText(buildDate(), QDate::currentDate()), group);
    QLabel *system = new QLabel(tr("Running on ") + QSysInfo::prettyProductName()
                                    + tr(" using %1 threads.").arg(QThread::idealThreadCount()),
                                group);
    preview = new QtVelmora(this);
    QLabel *modeLabel = new QLabel(QStringLiteral("Mode:"), group);
    QComboBox *modeBox = new QComboBox(group);
    for (int mode = 0; mode < sceneCount; ++mode)
        modeBox->addItem(sceneDisplayName(mode));
    modeBox->setCurrentIndex(preview->mode());
    // Connected only now, so that building the dialog never reloads the scene.
    connect(modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int mode) { preview->setMode(mode); });

    QGridLayout *groupLayout = new QGridLayout(group);
    groupLayout->addWidget(built, 0, 0, 1, 2);
    groupLayout->addWidget(system, 1, 0, 1, 2);
    groupLayout->addWidget(preview, 2, 0, 1, 2);
    groupLayout->addWidget(modeLabel, 3, 0);
    groupLayout->addWidget(modeBox, 3, 1);

    QLabel *tune = newTuneLink(group);

    QDialogButtonBox *buttons = newOkButtonBox(this);
    QPushButton *about = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogHelpButton),
                                         tr("About..."), buttons);
    connect(about, &QAbstractButton::clicked, this, [this] {
        QtAbout *dialog = new QtAbout(this);
        dialog->exec();
        delete dialog;
    });
    buttons->addButton(about, QDialogButtonBox::NoRole);

    QGridLayout *layout = new QGridLayout(this);
    layout->addWidget(group);
    layout->addWidget(tune, 2, 0, Qt::AlignCenter);
    layout->addWidget(buttons);
}

// Whichever way the dialog was closed, the scene chosen last is kept.
QtSettings::~QtSettings()
{
    preview->saveSettings();
}

#include "dialogs/qtsettings.h"

#include "dialogs/builddate.h"
#include "dialogs/dialogparts.h"
#include "dialogs/links.h"
#include "dialogs/qtabout.h"
#include "render/openglsupport.h"
#include "render/qtvelmora.h"
#include "render/qtwhite.h"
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
    // Notes either side of the words; one arg() call, so nothing in the
    // translation is taken for a placeholder.
    const QString text = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QString(QChar(0x2669)), QString(QChar(0x266A)), QtSettings::tr("Recommended tune"),
                                  QString(QChar(0x266B)), QString(QChar(0x266C)));
    return newLinkLabel(Links::anchor(QString::fromLatin1(Links::tune), text), parent);
}

// The live scene, following the choice in the box; where the system's OpenGL
// cannot draw the scenes, plain white in its place, and the dialog serves
// as ever.
QWidget *newPreview(QComboBox *modeBox, QWidget *parent)
{
    if (!OpenGLSupport::drawsScenes())
        return new QtWhite(parent);
    QtVelmora *renderer = new QtVelmora(parent);
    QObject::connect(modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), renderer, &QtVelmora::setMode);
    return renderer;
}

} // namespace

QtSettings::QtSettings(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , choice(defaultSceneMode)
{
    setWindowTitle(tr("Settings"));
    // Windows takes the executable's icon by itself; elsewhere it comes from
    // the bundle.
    setWindowIcon(QIcon(QStringLiteral(":/icon/velmora.png")));

    QGroupBox *group = newApplicationGroup(this);
    QLabel *built = new QLabel(buildLabelText(buildDate(), QDate::currentDate()), group);
    //: Followed by the system's name, as in "Debian GNU/Linux 12 (bookworm)",
    //: then by " using %n threads.": the three read as one sentence.
    const QString runningOn = tr("Running on ");
    //: Follows "Running on " and the system's name; %n is the count of threads.
    const QString threads = tr(" using %n threads.", nullptr, QThread::idealThreadCount());
    QLabel *system = new QLabel(runningOn + QSysInfo::prettyProductName() + threads, group);
    //: Label of the choice of scene.
    QLabel *modeLabel = new QLabel(tr("Mode:"), group);
    QComboBox *modeBox = new QComboBox(group);
    for (int mode = 0; mode < sceneCount; ++mode)
        modeBox->addItem(sceneDisplayName(mode));
    modeBox->setCurrentIndex(choice.mode());
    // Connected only now, so that building the dialog never reloads the scene.
    connect(modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int mode) { choice.setMode(mode); });
    QWidget *preview = newPreview(modeBox, this);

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
    storeChoice();
}

void QtSettings::storeChoice()
{
    choice.save();
}

/*
 * Builds a round window with fixed pixel positions and closes it with a shrinking mask. The
 * constructor sets the first ellipse, makes the child widgets and tries to start the clip. OK or
 * Enter starts a timer, and each tick passes a smaller rectangle to setEllipse, which replaces the
 * window's mask. The last tick stops the timer and accepts the dialog. Because the window deletes
 * itself on closing, it has to be created with new and not used afterwards.
 */
#include "convab.h"

#include "AviClip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace kestrune {

namespace {

const QString ProgramTitle = QStringLiteral("Vantor Kestrune");
constexpr int FirstLoopFrame = 2;
constexpr int LastLoopFrame = 29;
// The limit includes the ten characters of "Version : ", which leaves 30 for the version itself.
constexpr int VersionLabelLimit = 40;

QFont WindowFont(int pointSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The OK button's 18 x 18 tick: green when enabled, a grey outline when not.
QPixmap TickPixmap(bool enabled)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 9.5);
    tick.lineTo(7.0, 14.5);
    tick.lineTo(15.5, 3.5);
    if (enabled) {
        painter.setPen(QPen(QColor(0x00, 0x50, 0x00), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        // The narrower bright stroke covers the middle of the dark one and leaves a rim of (4.5 -
        // 2.5) / 2 = 1 pixel on each side.
        painter.setPen(QPen(QColor(0x20, 0xB0, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        // Clear mode erases whatever the stroke covers, so the second pass hollows out the grey
        // one and leaves 1.25 pixels on each side.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::transparent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    return pixmap;
}

QFrame* MakeBevel(QWidget* parent, QFrame::Shape shape, const QRect& geometry)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(geometry);
    return bevel;
}

} // namespace

QString DefaultClipPath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("vt.dat"));
#ifdef KESTRUNE_INSTALLED_CLIP_DIR
    // An installed program finds the clip in the shared data folder.
    if (!QFileInfo::exists(beside)) {
        const QString installed =
            QDir::cleanPath(programFolder.filePath(QStringLiteral(KESTRUNE_INSTALLED_CLIP_DIR "/vt.dat")));
        if (QFileInfo::exists(installed))
            return installed;
    }
#endif
    // Returned even when no file is there; the constructor checks for that itself.
    return beside;
}

TConverterAbout::TConverterAbout(QWidget* parent, const QString& versionText, const QString& clipPath)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ConverterAbout"));
    setFont(WindowFont(8));
    setFixedSize(345, 344);
    // Needs the fixed size set above, since width() and height() go into the centring. Without a
    // parent the primary screen is used; with no screen at all the window is not moved.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));

    // FormCreate
    setEllipse(QRect(QPoint(1, 1), QPoint(width() - 1, height() - 1)));
    setWindowTitle(QStringLiteral("About ") + ProgramTitle);

    ProductName = new QLabel(ProgramTitle, this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setGeometry(0, 32, 344, 21);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProductName->setFont(WindowFont(12, true));

    Version = new QLabel((QStringLiteral("Version : ") + versionText).left(VersionLabelLimit), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(0, 56, 345, 13);
    Version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Bevel1 = MakeBevel(this, QFrame::HLine, QRect(64, 69, 217, 2));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel3 = MakeBevel(this, QFrame::Panel, QRect(88, 129, 170, 115));
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    // Lies two pixels inside Bevel3 on every side (right edges 90 + 166 = 256 and 88 + 170 = 258),
    // which makes a double frame.
    Bevel2 = MakeBevel(this, QFrame::Panel, QRect(90, 131, 166, 111));
    Bevel2->setObjectName(QStringLiteral("Bevel2"));

    // Made before the animation so that the animation covers it.
    L_AnimCaption = new QLabel(QStringLiteral("Vantor"), this);
    L_AnimCaption->setObjectName(QStringLiteral("L_AnimCaption"));
    L_AnimCaption->setGeometry(98, 155, 153, 57);
    L_AnimCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Anim = new TAviPlayer(this);
    Anim->setObjectName(QStringLiteral("Anim"));
    Anim->setGeometry(92, 133, 89, 57);
    // Each step runs only if the one before succeeded, so a missing file is never opened and an
    // unopened clip never played.
    const bool clipPlays = QFileInfo::exists(clipPath) && Anim->open(clipPath) &&
                           Anim->play(FirstLoopFrame, LastLoopFrame);
    if (!clipPlays) {
        // A missing clip leaves the area empty; an unreadable one is treated alike.
        Anim->setClip(AviClip{});
        Anim->hide();
        L_AnimCaption->setText(ProgramTitle);
    } else {
        // The caption is wider than the 89 x 57 clip and would peek out to
        // its right ("or" of "Vantor"); behind a playing clip it stays unseen.
        L_AnimCaption->hide();
    }

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(135, 308, 75, 25);
    QIcon tick;
    tick.addPixmap(TickPixmap(true), QIcon::Normal);
    tick.addPixmap(TickPixmap(false), QIcon::Disabled);
    OKButton->setIcon(tick);
    OKButton->setIconSize(QSize(18, 18));
    // Leaves Enter to the dialog's keyPressEvent instead of the button's own auto-default
    // handling.
    OKButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TConverterAbout::OKButtonClick);

    T_ThatsAllFolks = new QTimer(this);
    T_ThatsAllFolks->setInterval(1);
    connect(T_ThatsAllFolks, &QTimer::timeout, this, &TConverterAbout::T_ThatsAllFolksTimer);
}

TConverterAbout::~TConverterAbout() = default;

bool TConverterAbout::closing() const noexcept
{
    // The timer is the only record of closing, so this is false again once the last step has
    // stopped it.
    return T_ThatsAllFolks->isActive();
}

bool TConverterAbout::clipPlaying() const noexcept
{
    return Anim->playing();
}

void TConverterAbout::OKButtonClick()
{
    // Starting a running timer would restart its interval, so repeated clicks or Enter presses
    // would hold up the effect.
    if (!T_ThatsAllFolks->isActive())
        T_ThatsAllFolks->start();
}

void TConverterAbout::keyPressEvent(QKeyEvent* event)
{
    // Only Enter closes; Escape and every other key are swallowed, so the
    // dialog's own Escape handling never runs.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OKButtonClick();
    event->accept();
}

void TConverterAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Shape1: the circle outline, 3 pixels wide, drawn inside the client area.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 3));
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width is taken off each side so that the stroke is not cut at the edge. The
    // circle follows the full window, not ellipseRect_, so the shrinking mask cuts it away from
    // the first steps on.
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The one place that changes ellipseRect_, which keeps it equal to the mask in use.
void TConverterAbout::setEllipse(const QRect& rect)
{
    ellipseRect_ = rect;
    setMask(QRegion(rect, QRegion::Ellipse));
    update();
}

// One step of the closing effect. counter_ starts at 1 and insets the ellipse by 5 pixels more
// each time. At a width of 345 the steps run with counter_ from 1 to 34; then it becomes 35, 345 -
// 350 is below zero, and the window closes. The last rectangle has an inset of 170 and is still 5
// pixels wide.
void TConverterAbout::T_ThatsAllFolksTimer()
{
    const int inset = 5 * counter_;
    setEllipse(QRect(QPoint(inset, inset), QPoint(width() - inset - 1, height() - inset - 1)));
    ++regionSteps_;
    emit regionStepped(regionSteps_, ellipseRect_);
    ++counter_;
    // The first step comes almost at once; the following ones are 25 milliseconds apart.
    if (T_ThatsAllFolks->interval() == 1)
        T_ThatsAllFolks->setInterval(25);
    if (width() - 10 * counter_ <= 0) {
        // Stopped before accept(), so that no further tick can shrink the ellipse past nothing;
        // accept() comes last because it closes the window.
        T_ThatsAllFolks->stop();
        accept();
    }
}

} // namespace kestrune

/*
 * Shows a frameless, elliptical about box with the title, a version line and a short clip, and
 * closes it by shrinking its outline. The constructor builds the child widgets and tries to play
 * the clip, falling back to a text caption when that fails. The OK button and the Enter keys both
 * lead to startClosing, which starts a timer. Its ticks run shrinkStep, which narrows the window
 * mask through setEllipse until too little is left, then accepts the dialog. The step counter and
 * the timer carry the closing state between ticks.
 */
#include "AboutDialog.h"

#include "ClipPlayer.h"
#include "Cp1252Text.h"
#include "WindowFont.h"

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

constexpr int FirstLoopFrame = 2;
constexpr int LastLoopFrame = 29;
// The limit covers the whole label, including the ten characters of "Version : ", so at most 30
// characters of the version text are shown.
constexpr int VersionLabelLimit = 40;

// The OK button's 18 x 18 tick: green when enabled, a grey outline when not.
QPixmap TickPixmap(bool enabled) {
    QPixmap pixmap(18, 18);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 9.5);
    tick.lineTo(7.0, 14.5);
    tick.lineTo(15.5, 3.5);
    if (enabled) {
        // The same path is stroked twice: 4.5 wide in dark green, then 2.5 wide in bright green,
        // which leaves a dark edge of 1 pixel on both sides.
        painter.setPen(QPen(QColor(0x00, 0x50, 0x00), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.setPen(QPen(QColor(0x20, 0xB0, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        // Clear mode erases whatever the stroke covers, whatever the pen colour. Cutting a 2.0
        // wide core out of the 4.5 wide grey stroke leaves an outline of 1.25 pixels per side.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::transparent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    return pixmap;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QFrame::Shape shape, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(geometry);
    return bevel;
}

} // namespace

// A clip next to the program takes precedence over the installed one. If neither exists the path
// beside the program is still returned, so callers must be ready for a file that isn't there.
QString DefaultClipPath() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("vt.dat"));
#ifdef KESTRUNE_INSTALLED_CLIP_DIR
    // An installed program finds the clip in the shared data folder.
    if (!QFileInfo::exists(beside)) {
        const QString installed =
            QDir::cleanPath(programFolder.filePath(QStringLiteral(KESTRUNE_INSTALLED_CLIP_DIR "/vt.dat")));
        if (QFileInfo::exists(installed)) return installed;
    }
#endif
    return beside;
}

AboutDialog::AboutDialog(QWidget* parent, const QString& versionText, const QString& clipPath)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    // The dialog deletes itself once closed, so it must be created with new and its pointer not
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AboutDialog"));
    setFont(WindowFont(8));
    // The size must be set before the centring and the ellipse below, since both read width() and
    // height().
    setFixedSize(345, 344);
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));

    const QString title = ApplicationTitleText();
    // QRect built from two points includes both corners, so this ellipse spans (1,1) to (344,343),
    // or 344 x 343 pixels.
    setEllipse(QRect(QPoint(1, 1), QPoint(width() - 1, height() - 1)));
    setWindowTitle(QStringLiteral("About ") + title);

    auto* productName = new QLabel(title, this);
    productName->setObjectName(QStringLiteral("productName"));
    productName->setGeometry(0, 32, 344, 21);
    productName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    productName->setFont(WindowFont(12, true));

    auto* version = new QLabel((QStringLiteral("Version : ") + versionText).left(VersionLabelLimit), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setGeometry(0, 56, 345, 13);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // A rule under the version and a double sunken frame around the clip.
    MakeBevel(this, "titleRule", QFrame::HLine, QRect(64, 69, 217, 2));
    MakeBevel(this, "clipOuterFrame", QFrame::Panel, QRect(88, 129, 170, 115));
    MakeBevel(this, "clipInnerFrame", QFrame::Panel, QRect(90, 131, 166, 111));

    // Made before the clip so that the clip covers it.
    clipCaption_ = new QLabel(QStringLiteral("Vantor"), this);
    clipCaption_->setObjectName(QStringLiteral("clipCaption"));
    clipCaption_->setGeometry(98, 155, 153, 57);
    clipCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    clipPlayer_ = new ClipPlayer(this);
    clipPlayer_->setObjectName(QStringLiteral("clipPlayer"));
    clipPlayer_->setGeometry(92, 133, 89, 57);
    // The chain stops at the first failure, so play runs only on a clip that opened.
    const bool clipPlays =
        QFileInfo::exists(clipPath) && clipPlayer_->open(clipPath) && clipPlayer_->play(FirstLoopFrame, LastLoopFrame);
    if (!clipPlays) {
        // A missing clip leaves the area empty; an unreadable one is treated alike.
        clipPlayer_->setClip(AviClip{});
        clipPlayer_->hide();
        clipCaption_->setText(title);
    } else {
        // The caption is wider than the 89 x 57 clip and would peek out to
        // its right ("or" of "Vantor"); behind a playing clip it stays unseen.
        clipCaption_->hide();
    }

    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(135, 308, 75, 25);
    QIcon tick;
    tick.addPixmap(TickPixmap(true), QIcon::Normal);
    tick.addPixmap(TickPixmap(false), QIcon::Disabled);
    okButton_->setIcon(tick);
    okButton_->setIconSize(QSize(18, 18));
    // Push buttons in a dialog are auto-default and would take Enter themselves. With this off,
    // the key passes on to keyPressEvent.
    okButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &AboutDialog::startClosing);
    okButton_->installEventFilter(this);

    closingTimer_ = new QTimer(this);
    // The first tick comes almost at once; shrinkStep then slows the timer to 25 ms.
    closingTimer_->setInterval(1);
    connect(closingTimer_, &QTimer::timeout, this, &AboutDialog::shrinkStep);
}

AboutDialog::~AboutDialog() = default;

// The running timer is the closing flag, so this turns false again at the last step, just before
// the dialog is accepted.
bool AboutDialog::closing() const noexcept { return closingTimer_->isActive(); }

bool AboutDialog::clipPlaying() const noexcept { return clipPlayer_->playing(); }

void AboutDialog::startClosing() {
    // Starting a running timer restarts its interval, so without this test repeated clicks or a
    // held Enter key would keep delaying the next step.
    if (!closingTimer_->isActive()) closingTimer_->start();
}

// Swallows both press and release of Space, which would otherwise click the focused OK button.
// Other events go on to the base class.
bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == okButton_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return true;
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // Only Enter closes; Escape and every other key are swallowed, so the
    // dialog's own Escape handling never runs.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) startClosing();
    event->accept();
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The circle outline, 3 pixels wide, drawn inside the client area.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 3));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so an inset of half its width keeps the full 3 pixels inside
    // the window. The outline follows the full window, not ellipseRect_, so the shrinking mask
    // cuts it off.
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void AboutDialog::setEllipse(const QRect& rect) {
    ellipseRect_ = rect;
    setMask(QRegion(rect, QRegion::Ellipse));
    update();
}

// Insets the ellipse by 5 pixels per side for each step, so at step 1 it spans (5,5) to (339,338),
// 335 x 334 pixels.
void AboutDialog::shrinkStep() {
    const int inset = 5 * step_;
    setEllipse(QRect(QPoint(inset, inset), QPoint(width() - inset - 1, height() - inset - 1)));
    ++regionSteps_;
    emit regionStepped(regionSteps_, ellipseRect_);
    ++step_;
    if (closingTimer_->interval() == 1) closingTimer_->setInterval(25);
    // Tests the width the next step would have. After step 34, which leaves 5 x 4 pixels, the
    // counter is 35 and 345 - 350 is negative, so the shrinking ends. The timer stops first so
    // that no tick follows accept, which closes and deletes the dialog.
    if (width() - 10 * step_ <= 0) {
        closingTimer_->stop();
        accept();
    }
}

} // namespace kestrune

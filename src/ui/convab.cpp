#include "convab.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kestrune {

QString DefaultClipPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vt.dat"));
}

TConverterAbout::TConverterAbout(QWidget* parent, const QString& versionText, const QString& clipPath)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    Q_UNUSED(clipPath);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(345, 344);
    ProductName = new QLabel(QStringLiteral("Vantor Kestrune"), this);
    ProductName->setGeometry(0, 32, 344, 21);
    Version = new QLabel(QStringLiteral("Version : %1").arg(versionText).left(40), this);
    Version->setGeometry(0, 56, 345, 13);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(135, 308, 75, 25);
    connect(OKButton, &QPushButton::clicked, this, &TConverterAbout::OKButtonClick);
    T_ThatsAllFolks = new QTimer(this);
    connect(T_ThatsAllFolks, &QTimer::timeout, this, &TConverterAbout::T_ThatsAllFolksTimer);
}

TConverterAbout::~TConverterAbout() = default;

bool TConverterAbout::closing() const noexcept { return T_ThatsAllFolks->isActive(); }
bool TConverterAbout::clipPlaying() const noexcept { return false; }

void TConverterAbout::OKButtonClick()
{
    if (!T_ThatsAllFolks->isActive())
        T_ThatsAllFolks->start(1);
}

void TConverterAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OKButtonClick();
}

void TConverterAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
}

void TConverterAbout::setEllipse(const QRect& rect)
{
    ellipseRect_ = rect;
    setMask(QRegion(rect, QRegion::Ellipse));
}

void TConverterAbout::T_ThatsAllFolksTimer()
{
    const int inset = 5 * counter_;
    setEllipse(QRect(inset, inset, width() - 2 * inset, height() - 2 * inset));
    ++regionSteps_;
    emit regionStepped(regionSteps_, ellipseRect_);
    ++counter_;
    if (T_ThatsAllFolks->interval() == 1)
        T_ThatsAllFolks->setInterval(25);
    if (width() - 10 * counter_ <= 0) {
        T_ThatsAllFolks->stop();
        accept();
    }
}

} // namespace kestrune

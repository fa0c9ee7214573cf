// The About window: a borderless circle with the title, the version, a
// short animation and a shrinking-circle close.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;
class QFrame;

namespace kestrune {

class TAviPlayer;

// "vt.dat" in the program's folder or, for an installed program, in its
// shared data folder (share/kestrune beside bin).
QString DefaultClipPath();

// Each showing is a new window that deletes itself when it closes:
//     (new TConverterAbout(this, versionText))->exec();
class TConverterAbout : public QDialog {
    Q_OBJECT
public:
    TConverterAbout(QWidget* parent, const QString& versionText, const QString& clipPath = DefaultClipPath());
    ~TConverterAbout() override;

    // The rectangle whose inscribed ellipse is the visible area now.
    QRect ellipseRect() const noexcept { return ellipseRect_; }
    // Region steps of the closing effect performed so far.
    int regionSteps() const noexcept { return regionSteps_; }
    bool closing() const noexcept;
    bool clipPlaying() const noexcept;

signals:
    // One step of the closing effect: its number (from 1) and the new ellipse rectangle.
    void regionStepped(int step, QRect ellipse);

public slots:
    void OKButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void T_ThatsAllFolksTimer();
    void setEllipse(const QRect& rect);

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* L_AnimCaption = nullptr;
    TAviPlayer* Anim = nullptr;
    QPushButton* OKButton = nullptr;
    QTimer* T_ThatsAllFolks = nullptr;
    int counter_ = 1;
    int regionSteps_ = 0;
    QRect ellipseRect_;
};

} // namespace kestrune

// The About window: a borderless circle with the title, the version, a
// short animation and a shrinking-circle close.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

namespace kestrune {

class ClipPlayer;

// "vt.dat" in the program's folder or, for an installed program, in its
// shared data folder (share/kestrune beside bin).
QString DefaultClipPath();

// Each showing is a new window that deletes itself when it closes:
//     (new AboutDialog(this, versionText))->exec();
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(QWidget* parent, const QString& versionText, const QString& clipPath = DefaultClipPath());
    ~AboutDialog() override;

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
    // Starts the closing effect; the window closes when the circle is gone.
    void startClosing();

protected:
    // Keeps Space from pressing the OK button: only Enter and a click close.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void shrinkStep();
    void setEllipse(const QRect& rect);

    QLabel* clipCaption_ = nullptr;
    ClipPlayer* clipPlayer_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QTimer* closingTimer_ = nullptr;
    int step_ = 1;
    int regionSteps_ = 0;
    QRect ellipseRect_;
};

} // namespace kestrune

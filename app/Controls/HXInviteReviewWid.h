#pragma once
// The rating invitation: five stars and "No,thanks" / "Submit". It only collects the answer and
// hands it to its owner through s_submit after it has closed: 0 to 4 for one to five stars, 6
// when the user declines.

#include "Controls/framelessWid.h"

#include <memory>

class QPushButton;

class HXInviteReviewWid : public framelessWid {
    Q_OBJECT
public:
    static constexpr int kDefaultScore = 4;
    static constexpr int kDeclined = 6;

    explicit HXInviteReviewWid(QWidget* parent = nullptr);
    ~HXInviteReviewWid() override;

    void setText(const QString& text);
    // Each button as wide as its own text plus 48 px, at least 180 px, and 48 px high.
    void setButtonTexts(const QString& declineText, const QString& submitText);
    // Back to five stars.
    void resetScore();
    int score() const { return m_score; }
    // Star pictures for the score: stars above it show the default picture; the others show the
    // high picture for four or five stars and the low one for one to three.
    void updateStar(int score, QPushButton* star);

signals:
    void s_submit(int score);

public slots:
    // The clicked star's level becomes the score.
    void slot_scoreCli();

private:
    void RefreshStars();
    void CloseAndSubmit();

    struct Form;
    std::unique_ptr<Form> m_form;
    int m_score = kDefaultScore;
};

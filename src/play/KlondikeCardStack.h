#pragma once
// A tableau column: descending runs of alternating colour, a King on an empty column, fanned
// cards (a small step for face-down cards, a larger one for face-up cards, compressed to fit the
// room the layout gives), and the card a move uncovers turned up.
#include "table/Slot.h"

namespace klondike {

class KlondikeCardStack : public Slot {
public:
    KlondikeCardStack(engine::Scene& scene, int index);

    std::string Name() const override { return "Stack_" + std::to_string(index); }
    void SetPosition(engine::Vec3 p) override;

    static bool CheckCard(const Card* from, const Card* to);
    bool CanPlaceCard(const Card* card) const override;
    bool CanPlaceGroup(const CardGroup& group) const override;

    void AddCard(Card* card, bool withAnimation, float delay) override;
    void PlaceGroup(const CardGroup& group, bool withAnimation) override;
    void RemoveCard(Card* card) override;
    void RemoveGroup(const CardGroup& group) override;
    CardGroup GetGroup(Card* card) override;
    void Clear() override { Slot::Clear(); }

    void OpenCard(Card* card);
    float CardOffset(int index) const;
    engine::Vec3 CardPosition(int index) const;
    void CalculateOffset(const CardGroup* groupToAdd);
    void FitSize(const CardGroup& group);
    void UpdatePosition();
    int CardOrder(const Card* card) const;
    void UpdateOrder() override;
    void UpdateShadowCount(int count) { UpdateShadow(CardOffset(count)); }
    void UpdateShadow(float length);
    void RestoreGroupPos(CardGroup& group, engine::Vec3 position, bool withAnimation) override;
    void PlayHintAnimation(const CardGroup* group) override;
    void StopHintAnimation() override;

    float MaxLen() const { return maxLen; }
    void SetMaxLen(float value);
    float BackOffset() const { return backOffset; }
    void SetBackOffset(float value);
    float MaxOffset() const { return maxOffset; }
    void SetMaxOffset(float value);
    float FaceOffset() const { return faceOffset; }
    int FaceUpCount() const;
    Card* FirstFaceUp() const;

private:
    float CardHeight() const;

    float maxLen = 0;
    float faceOffset = 0;
    float backOffset = 0;
    float maxOffset = 0;
};

}  // namespace klondike

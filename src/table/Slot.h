#pragma once
// A place on the table that holds an ordered pile of cards (bottom first). Columns, foundations
// and the stock derive from it and override the rules and the placing of cards.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "table/CardGroup.h"
#include "table/SlotState.h"

namespace klondike {

class Card;
class CardManager;

class Slot {
public:
    // Slots are made through Create so that the object gets the derived slot's name.
    template <class T, class... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto slot = std::make_unique<T>(std::forward<Args>(args)...);
        slot->Prepare();
        return slot;
    }

    Slot(engine::Scene& scene, int index, engine::GameObject* object);
    virtual ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    virtual void SetPosition(engine::Vec3 p);
    virtual engine::Vec3 Position() const { return slotPosition; }
    virtual std::string Name() const { return "Slot_" + std::to_string(index); }
    virtual bool ContainsCard(const Card* c) const;
    virtual void Clear();
    virtual bool CanBePicked(const CardGroup& cg) const;
    virtual void RemoveCard(Card* c);
    virtual void RemoveGroup(const CardGroup& cg);
    virtual void PlaceGroup(const CardGroup& cg, bool withAnimation);
    virtual CardGroup GetGroup(Card* c);
    virtual void AddCard(Card* c, bool withAnimation, float delay);
    virtual bool CanPlaceCard(const Card* c) const;
    virtual bool CanPlaceGroup(const CardGroup& cg) const;
    virtual void RestoreGroupPos(CardGroup& cg, engine::Vec3 pos, bool withAnimation);
    virtual void UpdateOrder();
    virtual void SetSprite(const engine::Sprite& sprite);
    // The picture the place shows under its cards (the empty foundation's faint Ace, say).
    const engine::Sprite& Mark() const;
    virtual SlotState GetState() const;
    virtual bool SetState(const SlotState& state);
    virtual void StopHintAnimation();
    virtual void PlayHintAnimation(const CardGroup* cg);

    bool IsRectOverlapsSlot(const engine::Rect& rect) const;

    std::vector<Card*>& Cards() { return _cards; }
    const std::vector<Card*>& Cards() const { return _cards; }
    int Size() const { return static_cast<int>(_cards.size()); }
    Card* Head() const { return _cards.empty() ? nullptr : _cards.back(); }
    bool IsShown() const { return slotObject && slotObject->ActiveSelf(); }
    void SetShown(bool shown) {
        if (slotObject) slotObject->SetActive(shown);
    }
    engine::GameObject* Object() const { return slotObject; }
    int Index() const { return index; }
    engine::SpriteRenderer& GlowRenderer() const { return *glowSprite; }

    // The card set that turns saved card indexes back into cards; the game controller hands
    // its own to every slot it builds.
    CardManager* cardManager = nullptr;

protected:
    engine::Vec3 slotPosition{};
    engine::GameObject* slotObject = nullptr;
    int baseOrder = 0;
    int index = 0;
    engine::SpriteRenderer* glowSprite = nullptr;
    engine::SpriteRenderer* mainSprite = nullptr;
    engine::TweenPtr t_hint;
    std::vector<Card*> _cards;

private:
    void Prepare();
};

}  // namespace klondike

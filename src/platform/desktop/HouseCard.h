#pragma once
// A full-screen card of the house's own screens (the advertisements and the consent question):
// a title, a text, a line that may count down and a row of buttons, on a canvas of its own above
// the game's. The card reads the pointer itself, as the screens of an SDK do, so that it answers
// while the game's input is switched off under it.
#include <string>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;
class Scene;
class Text;

class HouseCard {
public:
    HouseCard(Scene& scene, const std::string& name, int buttonCount);

    void SetShown(bool shown);
    bool Shown() const;
    void SetTitle(const std::string& text);
    void SetBody(const std::string& text);
    void SetStatus(const std::string& text);
    void SetButton(int index, const std::string& text);

    // The button under a touch that ended in this frame, or -1.
    int ReleasedButton() const;

private:
    GameObject* _root = nullptr;
    Text* _title = nullptr;
    Text* _body = nullptr;
    Text* _status = nullptr;
    std::vector<Text*> _labels;
    std::vector<RectTransform*> _buttons;
};

}  // namespace engine

#pragma once
// A full-screen card of the house's own screens (the advertisements and the consent question):
// a title, an optional picture, a text, a line that may count down and a row of buttons, on a
// canvas of its own above the game's. The card reads the pointer itself, as the screens of an
// SDK do, so that it answers while the game's input is switched off under it. Its pictures,
// colours and words come from the game (HouseCardStyle, SetTitle...), so that it looks like the
// game's own windows.
#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;

struct HouseCardStyle {
    Sprite panel;   // the window's face, stretched over the panel
    Sprite button;  // each button's face
    Color shade{0, 0, 0, 0.8f};
    Color text{0.13f, 0.18f, 0.14f, 1};
    Color buttonText{0.13f, 0.18f, 0.14f, 1};
    Color accent{0.62f, 0.16f, 0.12f, 1};  // the countdown
};

class HouseCard {
public:
    HouseCard(Scene& scene, const std::string& name, int buttonCount, const HouseCardStyle& style);

    void SetShown(bool shown);
    bool Shown() const;
    void SetTitle(const std::string& text);
    void SetBody(const std::string& text);
    void SetPicture(const Sprite& picture);  // an empty sprite: no picture, the text takes its room
    void SetStatus(const std::string& text);
    void SetButton(int index, const std::string& text);
    void SetButtonShown(int index, bool shown);
    bool ButtonShown(int index) const;

    // The shown button under a touch that ended in this frame, or -1; also brings the buttons'
    // hover and press looks up to date.
    int ReleasedButton();

    // For the dump: the texts as they read now.
    std::string Title() const;
    std::string Status() const;
    std::string ButtonText(int index) const;

private:
    GameObject* _root = nullptr;
    Text* _title = nullptr;
    Text* _body = nullptr;
    Text* _status = nullptr;
    Image* _picture = nullptr;
    RectTransform* _bodyRect = nullptr;
    std::vector<Text*> _labels;
    std::vector<RectTransform*> _buttons;
    std::vector<Image*> _faces;
};

}  // namespace engine

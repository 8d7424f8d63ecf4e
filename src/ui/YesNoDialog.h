#pragma once
// The yes/no question of the table. The canvas dialog comes with the dialogs; this one keeps the
// open question and its button texts until it is answered, one at a time.
#include <functional>
#include <string>

namespace klondike {

class YesNoDialog {
public:
    using Callback = std::function<void(bool)>;

    // A question asked while another is open is dropped; its callback never runs.
    void Show(const std::string& text, const std::string& yesText, const std::string& noText, Callback callback) {
        if (_open) return;
        _open = true;
        _text = text;
        _yes = yesText;
        _no = noText;
        _callback = std::move(callback);
    }
    void Answer(bool yes) {
        if (!_open) return;
        _open = false;
        auto cb = std::move(_callback);
        if (cb) cb(yes);
    }
    bool IsOpen() const { return _open; }
    const std::string& Text() const { return _text; }
    const std::string& YesText() const { return _yes; }
    const std::string& NoText() const { return _no; }

private:
    bool _open = false;
    std::string _text, _yes, _no;
    Callback _callback;
};

}  // namespace klondike

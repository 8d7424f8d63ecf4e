#pragma once
// The titled yes/no question. The canvas dialog comes with the dialogs; this one keeps the open
// question until it is answered, one at a time.
#include <functional>
#include <string>

namespace klondike {

class LabeledDialog {
public:
    using Callback = std::function<void(bool)>;

    // A question asked while another is open is dropped; its callback never runs.
    void Show(const std::string& labelKey, const std::string& messageKey, Callback callback) {
        if (_open) return;
        _open = true;
        _label = labelKey;
        _message = messageKey;
        _callback = std::move(callback);
    }
    void Answer(bool yes) {
        if (!_open) return;
        _open = false;
        auto cb = std::move(_callback);
        if (cb) cb(yes);
    }
    bool IsOpen() const { return _open; }
    const std::string& Label() const { return _label; }
    const std::string& Message() const { return _message; }

private:
    bool _open = false;
    std::string _label, _message;
    Callback _callback;
};

}  // namespace klondike

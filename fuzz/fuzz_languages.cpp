// The language file, read as the localisation reads it: the document, its "texts" element, then
// each "language" element into a table.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "lang/LocalizationManager.h"
#include "Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    const pugi::xml_node texts = doc.child("texts");
    if (!texts) return 0;
    int position = 0;
    for (const pugi::xml_node element : texts.children("language")) {
        if (const auto table = klondike::LocalizationManager::ReadLanguage(element, position)) {
            // A table the game keeps always has the two entries it looks up at once.
            if (!table->contains("name") || !table->contains("caption")) __builtin_trap();
        }
        ++position;
    }
    return 0;
}

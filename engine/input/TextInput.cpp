/*
 * Routes host input to the one attached client and drops it when there is none. The client is a
 * plain pointer, so it must detach before it is destroyed.
 */
#include "engine/input/TextInput.h"

namespace engine {

TextInput& TextInput::instance() {
    static TextInput input;
    return input;
}

void TextInput::attach(TextInputClient* client) {
    // Read before the switch: moving focus between two clients leaves the state active, so the
    // observer is not called.
    bool was = isActive();
    TextInputClient* previous = m_client;
    m_client = client;
    // Told after the switch, so that a previous client detaching itself changes nothing.
    if (previous && previous != client) previous->inputDetached();
    if (m_observer && was != isActive()) m_observer(isActive());
}

void TextInput::detach(TextInputClient* client) {
    // A client that has already lost the keyboard cannot detach its successor.
    if (m_client != client) return;
    m_client = nullptr;
    if (m_observer) m_observer(false);
}

void TextInput::insertText(std::string_view utf8) {
    if (m_client) m_client->insertText(utf8);
}
void TextInput::setComposition(std::string_view utf8) {
    if (m_client) m_client->setComposition(utf8);
}
void TextInput::deleteBackward() {
    if (m_client) m_client->deleteBackward();
}
void TextInput::submit() {
    if (m_client) m_client->submit();
}
void TextInput::paste() {
    if (m_client) m_client->paste();
}
void TextInput::setKeyboardArea(Rect area) {
    // Stored even without a client, so keyboardArea() stays current.
    m_area = area;
    if (m_client) m_client->keyboardAreaChanged(area);
}

}  // namespace engine

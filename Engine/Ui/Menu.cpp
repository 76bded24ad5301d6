/*
 * Shows image items and lets one touch choose among them. An item stacks three sprites at its
 * centre and makes one visible according to its enabled and selected flags. The menu remembers the
 * item under the touch in a weak reference and passes every change of it through select(), which
 * keeps at most one item highlighted.
 */
#include "Engine/Ui/Menu.h"

#include "Engine/Nodes/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(const std::string& normal, const std::string& selected, const std::string& disabled) {
    return make<MenuItem>(normal, selected, disabled);
}

MenuItem::MenuItem(const std::string& normal, const std::string& selected, const std::string& disabled)
    : m_normalImage(addImage(normal)), m_selectedImage(addImage(selected)), m_disabledImage(addImage(disabled)) {
    setAnchor({0.5F, 0.5F});
    const Size size = m_normalImage->contentSize();
    Node::setContentSize(size);
    for (Sprite* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()})
        image->setPosition(size.centre());
    showState();
}

MenuItem::~MenuItem() = default;

Sprite* MenuItem::addImage(const std::string& file) {
    Sprite* const image = Sprite::create();
    image->setImage(file);
    addPart(image);
    return image;
}

void MenuItem::activate() {
    // Runs a copy, because the handler may remove the item or set another handler, which would
    // destroy the function while it runs.
    if (const Handler handler = m_handler; handler && m_enabled) handler(this);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    showState();
}

void MenuItem::showState() {
    // Disabled outranks selected, so an item disabled under the finger loses its highlight.
    const Sprite* shown = !m_enabled ? m_disabledImage : m_selected ? m_selectedImage : m_normalImage;
    if (!shown->texture()) shown = m_normalImage;
    for (Sprite* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()})
        image->setVisible(image == shown);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return make<Menu>(items);
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    setTouchMode(TouchMode::OneByOne);
    setCascadesColor(true);
    setCascadesOpacity(true);
    for (MenuItem* item : items)
        addChild(item);
}

MenuItem* Menu::itemAt(Point world) const {
    // Where items overlap, the first child in order wins.
    for (Node* child : children()) {
        auto* const item = dynamic_cast<MenuItem*>(child);
        if (item && item->isShown() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selected) m_selected->setSelected(false);
    m_selected = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* const item = itemAt(touch.location);
    // A touch that misses leaves the current selection alone.
    if (item) select(item);
    return item != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // Held strongly, because select() clears m_selected and the handler may remove the item.
    // Deselecting first means that the handler finds the menu without a selection.
    const Strong<MenuItem> item = m_selected.get();
    select(nullptr);
    if (item && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    select(nullptr);
}

} // namespace engine

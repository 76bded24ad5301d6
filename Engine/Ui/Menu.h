// A group of image items of which a touch selects one.
#pragma once

#include "Engine/Scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Sprite;

/// Anchored at its centre and as large as its normal image, which also stands in for the others where they are missing.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem* sender)>;

    static MenuItem* create(const std::string& normal, const std::string& selected, const std::string& disabled = {});
    MenuItem(const std::string& normal, const std::string& selected, const std::string& disabled);
    ~MenuItem() override;

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    /// Calls the handler, which may remove the item.
    void activate();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

private:
    Sprite* addImage(const std::string& file);
    void showState();

    Strong<Sprite> m_normalImage;
    Strong<Sprite> m_selectedImage;
    Strong<Sprite> m_disabledImage;
    Handler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
};

/// Its items are its children. It takes a touch that begins on an enabled item; the selection then follows the touch
/// from item to item, and the item on which it ends is activated.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items);
    explicit Menu(const std::vector<MenuItem*>& items);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override { select(nullptr); }

private:
    MenuItem* itemAt(Point world) const;
    void select(MenuItem* item);

    Weak<MenuItem> m_selected;
};

} // namespace engine

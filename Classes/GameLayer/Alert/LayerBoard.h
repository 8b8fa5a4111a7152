/// A layer built on a background picture, with one menu, which can borrow the back key from another layer.
#pragma once

#include <map>

#include "GameSound.h"
#include "ZTKit/Views/ZTAdLayer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

class LayerBoard : public zentar::ZTAdLayer {
public:
    /// The container of the background and of all that stands on it. Animations move this, not the layer.
    engine::Node* getBackgroundNode() const { return m_container; }
    /// The layer takes the size of the picture, scaled as backgrounds are.
    void setBackgroundNode(engine::Node* picture);
    engine::Menu* getMenu() const { return m_menu; }
    bool getLayerCreated() const { return m_menu != nullptr; }

    /// Null when there is none, or it is gone.
    engine::Layer* getLastKeybackToucher() const { return m_lastKeybackToucher; }
    /// Takes the back key from that layer.
    void setLastKeybackToucher(engine::Layer* layer);

protected:
    /// Leases the layer's sheets.
    virtual void load() {}
    /// Gives them back; what others hold stays loaded. May be called again.
    virtual void unload();
    virtual bool createView();

    void willChangeToAdUI() override {}
    void willChangeToNormalUI() override {}

    /// The key is the sheet's file without ".plist".
    void loadTextureForKey(std::string_view key);
    void unloadTextureForKey(std::string_view key) { m_sheets.erase(std::string(key)); }
    /// The key is the font's picture without ".png". Those who hold it keep it.
    static void unloadFontTextureForKey(std::string_view key);
    void giveBackKeyBack();
    void delayPlayEffect(SoundEffect effect, float delay);
    void delayPlayEffectCallBack(SoundEffect effect) { gameSound().playEffect(effect); }
    static void replaseScene(engine::Scene* scene);
    static void pushScene(engine::Scene* scene);

private:
    engine::Node* m_container = nullptr;
    engine::RefPtr<engine::Node> m_picture;
    engine::RefPtr<engine::Menu> m_menu;
    engine::WeakPtr<engine::Layer> m_lastKeybackToucher;
    std::map<std::string, engine::SheetLease, std::less<>> m_sheets;  // By key.
};

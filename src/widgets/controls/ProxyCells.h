#pragma once
// The proxies of the recycling lists: a light component on every list slot that makes
// the heavy cell view from its own template only when the slot first becomes visible.
// The ring list's proxy keeps an idle cell as it is (the list hides the slot); the
// one-per-record list's proxy hides its cell and clears it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "widgets/controls/ISource.h"
#include "widgets/controls/ListSupport.h"

#include <optional>

namespace Vek::Module::Widgets {

class Roller;

template <class TCell, class T>
class ProxyCellBase : public Engine::Component {
public:
    Engine::GameObject* cellPrefab = nullptr;

    virtual void isVisible(bool value) {
        _isVisible = value;
        if (value)
            setVisIbleTrue();
        else
            setVisIbleFalse();
    }
    virtual bool isVisible() const { return _isVisible; }
    virtual void source(const T& value) {
        _source = value;
        if (_cell && _isVisible) _cell->source(value);
    }
    virtual const T& source() const { return _source; }
    // The cell view, or none; never creates it.
    TCell* GetCell() const { return _cell; }

    void RemapReferences(const Engine::CloneMap& map) override { cellPrefab = map.Map(cellPrefab); }

protected:
    ProxyCellBase() = default;
    ProxyCellBase(const ProxyCellBase& other) : Engine::Component(other), cellPrefab(other.cellPrefab) {}

    virtual void setVisIbleTrue() = 0;
    virtual void setVisIbleFalse() = 0;

    TCell* LoadCell() {
        if (!_cell && cellPrefab) {
            Engine::GameObject* copy = AddChildCopy(*cellPrefab, GetGameObject());
            copy->SetActive(true);
            _cell = copy->template GetComponent<TCell>();
        }
        return _cell;
    }

    TCell* _cell = nullptr;
    bool _isVisible = false;
    T _source{};
};

template <class TCell, class T>
class CommonProxyListCell : public ProxyCellBase<TCell, T> {
public:
    Roller* roller() const { return _roller; }
    void roller(Roller* value) { _roller = value; }

protected:
    CommonProxyListCell() = default;
    CommonProxyListCell(const CommonProxyListCell& other) : ProxyCellBase<TCell, T>(other) {}

    void setVisIbleTrue() override {
        if (TCell* cell = this->LoadCell()) cell->source(this->_source);
    }
    void setVisIbleFalse() override {}

    Roller* _roller = nullptr;
};

template <class TCell, class T>
class ProxyListCell : public ProxyCellBase<TCell, T> {
protected:
    ProxyListCell() = default;
    ProxyListCell(const ProxyListCell& other) : ProxyCellBase<TCell, T>(other) {}

    void setVisIbleTrue() override {
        if (TCell* cell = this->LoadCell()) {
            cell->GetGameObject()->SetActive(true);
            cell->source(this->_source);
        }
    }
    void setVisIbleFalse() override {
        if (this->_cell) {
            this->_cell->GetGameObject()->SetActive(false);
            this->_cell->source(T{});
        }
    }
};

} // namespace Vek::Module::Widgets

#pragma once
// Control arrays: controls of one name told apart by an index. Elements placed in the
// window's declaration stay for good; elements loaded at run time are hidden copies of the
// lowest element and go again with Unload or when the window unloads.
//
// Handlers are wired once for the whole array (Wire), and reach elements loaded later too;
// a handler finds the element's index in Index(). A handler may unload elements, its own
// included: they leave the array at once and are destroyed when the window's events return.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/form.h"
#include "platform/menu.h"

namespace kv {

template <class T>
class ControlArray : public RunTimeElements {
  public:
    // An array of controls of the window.
    ControlArray(Form& form, std::string name) : form_(&form), name_(std::move(name)) {
        form.AddArray(this);
    }
    // An array of menu items under a menu.
    ControlArray(MenuItem& parent, std::string name) requires std::is_base_of_v<MenuItem, T>
        : form_(&parent.Parent()), parentMenu_(&parent), name_(std::move(name)) {
        form_->AddArray(this);
    }
    ~ControlArray() override { form_->RemoveArray(this); }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& Name() const { return name_; }

    // For the window's declaration: an element that exists from the start.
    T& AddDesignElement(int index) {
        T& element = Create(index);
        designIndexes_.push_back(index);
        return element;
    }

    bool Exists(int index) const { return elements_.count(index) != 0; }
    // A missing element is an error of the caller.
    T& operator()(int index) const {
        auto found = elements_.find(index);
        if (found == elements_.end()) {
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
        }
        return *found->second;
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    // The lowest and highest index; -1 for an empty array.
    int LBound() const { return elements_.empty() ? -1 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    // In index order.
    std::vector<T*> Elements() const {
        std::vector<T*> all;
        for (const auto& [index, element] : elements_) {
            all.push_back(element.get());
        }
        return all;
    }

    // Loads a hidden copy of the lowest element under index; false when the index is taken
    // or the array has no element to copy.
    bool Load(int index) {
        if (Exists(index) || elements_.empty()) {
            return false;
        }
        const T& model = *elements_.begin()->second;
        T& element = Create(index);
        element.CopyPropertiesFrom(model);
        for (const auto& wiring : wirings_) {
            wiring(element);
        }
        form_->ElementLoaded(element);
        return true;
    }
    // Unloads an element loaded at run time; false for a missing or a design element.
    bool Unload(int index) {
        auto found = elements_.find(index);
        if (found == elements_.end() || IsDesignElement(index)) {
            return false;
        }
        std::unique_ptr<T> element = std::move(found->second);
        elements_.erase(found);
        form_->ElementUnloaded(std::move(element));
        return true;
    }

    // Runs wiring on every element now and on every element loaded later.
    void Wire(std::function<void(T&)> wiring) {
        for (const auto& [index, element] : elements_) {
            wiring(*element);
        }
        wirings_.push_back(std::move(wiring));
    }

    void UnloadRunTimeElements() override {
        for (auto entry = elements_.begin(); entry != elements_.end();) {
            if (IsDesignElement(entry->first)) {
                ++entry;
                continue;
            }
            std::unique_ptr<T> element = std::move(entry->second);
            entry = elements_.erase(entry);
            form_->ElementUnloaded(std::move(element));
        }
    }

  private:
    T& Create(int index) {
        std::unique_ptr<T> element;
        if constexpr (std::is_base_of_v<MenuItem, T>) {
            element = parentMenu_ != nullptr ? std::make_unique<T>(*parentMenu_, name_, index)
                                             : std::make_unique<T>(*form_, name_, index);
        } else {
            element = std::make_unique<T>(*form_, name_, index);
        }
        T& created = *element;
        elements_[index] = std::move(element);
        return created;
    }
    bool IsDesignElement(int index) const {
        for (int design : designIndexes_) {
            if (design == index) {
                return true;
            }
        }
        return false;
    }

    Form* form_;
    MenuItem* parentMenu_ = nullptr;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<int> designIndexes_;
    std::vector<std::function<void(T&)>> wirings_;
};

}  // namespace kv

#pragma once

#include "frame/BridgeValue.hpp"

#include <functional>
#include <string>
#include <vector>

typedef struct json_t json_t;

namespace engine {
class Node;
}

using NDKSelector = std::function<void(engine::Node*, void*)>;

// One registered answer to an incoming message.
class NDKCallbackNode {
public:
    NDKCallbackNode(std::string group, std::string name, NDKSelector selector, engine::Node* target)
        : group_(std::move(group)), name_(std::move(name)), selector_(std::move(selector)), target_(target) {}

    const std::string& getName() const { return name_; }
    const std::string& getGroup() const { return group_; }
    const NDKSelector& getSelector() const { return selector_; }
    engine::Node* getTarget() const { return target_; }

private:
    std::string group_;
    std::string name_;
    NDKSelector selector_;
    engine::Node* target_; // not owned
};

// The game's side of the message bridge to the host.
class NDKHelper {
public:
    static void AddSelector(const std::string& group, const std::string& name, NDKSelector selector,
                            engine::Node* target);
    static void RemoveSelectorsInGroup(const std::string& group);
    static const std::vector<NDKCallbackNode>& selectors() { return selectorList; }

    // New reference, or null for values the host does not take (numbers, null parameters).
    static json_t* GetJsonFromObject(const BridgeValue* value);

    // One decoded incoming message; either member may be missing (null).
    static void HandleMessage(json_t* name, json_t* params);

private:
    static std::vector<NDKCallbackNode> selectorList;
};

// Sends one message to the host; never reports failure. Null params: no parameter member.
void SendMessageWithParams(const std::string& name, const BridgeValue* params);

// The encoded text of a message, as it goes over the bridge.
std::string EncodeBridgeMessage(const std::string& name, const BridgeValue* params);

// The native entry: raw text from the host, on the main thread.
void CPPNativeCallHandler(const std::string& text);

// Hooks the entry to the engine's host channel.
void InstallBridge();

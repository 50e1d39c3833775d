#pragma once

class AssetManager;

// A source of assets. The manager runs every registered loader once: Open,
// then LoadResources, which hands each asset found to AssetManager::SetAsset.
class AssetLoader
{
public:
    AssetLoader() = default;
    AssetLoader(const AssetLoader&) = default;
    AssetLoader& operator=(const AssetLoader&) = default;
    virtual ~AssetLoader();

    virtual bool LoadResources(AssetManager& manager) = 0;
    virtual bool Open() = 0;
    virtual bool Close() = 0;
};
